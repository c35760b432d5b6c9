#include "common/DataFileNames.h"
#include "common/PageFrame.h"
#include "platform/Form.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace qelmora;
using qelmora::testing::FixedScreen;
using qelmora::testing::RecordingMessages;
using qelmora::testing::RecordingSoundPlayer;
using qelmora::testing::TemporaryProgramDirectory;

TEST(CenterOnScreen, KeepsTheHalfTwipAndPlacesTheWindowOnWholePixels)
{
    FixedScreen screen(QSize(1024, 768));
    platform::Form page;
    ASSERT_EQ(page.widthTwips(), 9915.0f);
    ASSERT_EQ(page.heightTwips(), 7620.0f);
    common::CenterOnScreen(page, screen);
    // The screen is 1024 * 15 = 15360 twips wide, so left is (15360 - 9915) / 2 = 2722.5. That is
    // 181.5 pixels, which rounds up to 182. Top is (11520 - 7620) / 2 = 1950, exactly 130 pixels.
    // The float comparisons can be exact because a half has an exact binary form.
    EXPECT_EQ(page.leftTwips(), 2722.5f);
    EXPECT_EQ(page.topTwips(), 1950.0f);
    EXPECT_EQ(page.pos(), QPoint(182, 130));
    EXPECT_EQ(page.size(), QSize(661, 508));
}

TEST(CenterOnScreen, FollowsTheScreenAtEveryCall)
{
    platform::Form page;
    FixedScreen screen(QSize(1280, 1024));
    common::CenterOnScreen(page, screen);
    EXPECT_EQ(page.leftTwips(), (19200.0f - 9915.0f) / 2);
    EXPECT_EQ(page.topTwips(), (15360.0f - 7620.0f) / 2);
    // The same page and screen objects are used again, so a screen size remembered from the first
    // call would leave the page at its old place.
    screen.setSize(QSize(800, 600));
    common::CenterOnScreen(page, screen);
    EXPECT_EQ(page.leftTwips(), 1042.5f);
    EXPECT_EQ(page.topTwips(), 690.0f);
}

// The primary screen of a desktop of several screens need not start at
// (0, 0), and panels take part of it; a screen smaller than the page must
// still show the page's top-left corner, where the menu is.
TEST(CenterOnScreen, CentresOnThePrimaryScreenAndKeepsTheCornerWhereWindowsMayGo)
{
    struct Case {
        const char* name;
        QRect screen;
        QRect available;
        float left;
        float top;
        QPoint pixels;
    };
    // Centring uses the whole screen, and the available area only sets the lowest left and top. In
    // the first case left is 1920 * 15 + 2722.5 = 31522.5. The panel case keeps top at 130 pixels,
    // where centring in the available area would give 145. On the 600 by 400 screen the centred
    // left is 28800 - 457.5 = 28342.5, below the available edge of 1960 * 15 = 29400, so the edge
    // wins.
    const Case cases[] = {
        {"primary screen right of another", {1920, 0, 1024, 768}, {1920, 0, 1024, 768}, 31522.5f, 1950.0f, {2102, 130}},
        {"primary screen below and left of the origin", {-1024, 1080, 1024, 768}, {-1024, 1080, 1024, 768},
         -12637.5f, 18150.0f, {-842, 1210}},
        {"a panel that the centred page clears", {0, 0, 1024, 768}, {0, 30, 1024, 738}, 2722.5f, 1950.0f, {182, 130}},
        {"smaller than the page", {0, 0, 640, 480}, {0, 0, 640, 480}, 0.0f, 0.0f, {0, 0}},
        {"smaller than the page, with a panel above", {0, 0, 640, 480}, {0, 24, 640, 456}, 0.0f, 360.0f, {0, 24}},
        {"smaller than the page, away from the origin", {1920, 200, 600, 400}, {1960, 200, 560, 400}, 29400.0f,
         3000.0f, {1960, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedScreen screen(c.screen, c.available);
        platform::Form page;
        common::CenterOnScreen(page, screen);
        EXPECT_EQ(page.leftTwips(), c.left);
        EXPECT_EQ(page.topTwips(), c.top);
        EXPECT_EQ(page.pos(), c.pixels);
    }
}

TEST(LoadBackground, UsesGreenBmpAtItsOwnSize)
{
    TemporaryProgramDirectory dir;
    dir.write(common::kBackgroundFile, qelmora::testing::solidBmp(40, 30, qRgb(10, 200, 30)));
    platform::Form page;
    page.setPersistentBackBuffer(true);
    common::LoadBackground(page, dir.directory());
    ASSERT_TRUE(page.picture());
    EXPECT_EQ(page.picture()->size(), QSize(40, 30));
    page.clearBackBuffer();
    // The last pixel of the 40 by 30 picture; the next column and the next row already lie outside
    // it. The mask drops the alpha byte, leaving only the colour to compare.
    EXPECT_EQ(page.backBuffer().pixel(39, 29) & 0xffffffu, qRgb(10, 200, 30) & 0xffffffu);
    // Beyond the picture the back colour shows: neither stretched nor tiled.
    EXPECT_EQ(page.backBuffer().pixel(40, 0) & 0xffffffu, 0x008000u);
    EXPECT_EQ(page.backBuffer().pixel(0, 30) & 0xffffffu, 0x008000u);
}

TEST(LoadBackground, UnreadableFilesLeaveTheBackColor)
{
    const QByteArray validBmp = qelmora::testing::solidBmp(20, 20, qRgb(1, 2, 3));
    struct Case { const char* name; std::function<void(TemporaryProgramDirectory&)> prepare; };
    // Truncated keeps 30 bytes, a plausible start without the pixels of a 20 by 20 picture. Its
    // lambda holds validBmp by reference, which must therefore outlive the table.
    const Case cases[] = {
        {"missing", [](TemporaryProgramDirectory&) {}},
        {"empty", [](TemporaryProgramDirectory& d) { d.write(common::kBackgroundFile, {}); }},
        {"garbage", [](TemporaryProgramDirectory& d) { d.write(common::kBackgroundFile, "not a picture at all"); }},
        {"truncated", [&](TemporaryProgramDirectory& d) { d.write(common::kBackgroundFile, validBmp.left(30)); }},
        {"directory", [](TemporaryProgramDirectory& d) { d.makeDirectory(common::kBackgroundFile); }},
    };
    for (const Case& c : cases) {
        TemporaryProgramDirectory dir;
        c.prepare(dir);
        platform::Form page;
        // The page starts with a picture, so the test also shows that a failed load takes the
        // former one away. Its pixels are never set and do not matter.
        page.setPicture(platform::Picture::fromImage(QImage(5, 5, QImage::Format_RGB32)));
        page.setPersistentBackBuffer(true);
        common::LoadBackground(page, dir.directory());
        EXPECT_FALSE(page.picture()) << c.name;
        page.clearBackBuffer();
        EXPECT_EQ(page.backBuffer().pixel(0, 0) & 0xffffffu, 0x008000u) << c.name;
    }
}

TEST(PlayClickSound, PlaysButclickOnlyWhenItIsARegularFile)
{
    RecordingSoundPlayer sound;
    RecordingMessages messages;
    {
        TemporaryProgramDirectory dir;
        const platform::PageContext context = qelmora::testing::pageContext(sound, messages, dir);
        common::PlayClickSound(context);
        EXPECT_TRUE(sound.played.isEmpty()) << "missing file is silent";
        // The context was made before this directory appeared, so the file has to be looked up at
        // the call, not when the context is made.
        dir.makeDirectory(common::kClickSoundFile);
        common::PlayClickSound(context);
        EXPECT_TRUE(sound.played.isEmpty()) << "a directory is no sound file";
    }
    TemporaryProgramDirectory dir;
    const platform::PageContext context = qelmora::testing::pageContext(sound, messages, dir);
    // Four bytes are enough, as the recording player only notes the path and the file's content
    // plays no part in the decision.
    dir.write(common::kClickSoundFile, "RIFF");
    common::PlayClickSound(context);
    common::PlayClickSound(context);
    ASSERT_EQ(sound.played.size(), 2);
    EXPECT_EQ(sound.played[0], dir.path() + QDir::separator() + "butclick.wav");
}
