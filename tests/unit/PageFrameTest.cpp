#include "common/DataFileNames.h"
#include "common/PageFrame.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace qelmora;
using qelmora::testing::RecordingSoundPlayer;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
struct ScreenOverride {
    explicit ScreenOverride(QSize pixels) { platform::setScreenSizeForTesting(pixels); }
    ~ScreenOverride() { platform::setScreenSizeForTesting({}); }
};

} // namespace

TEST(CenterOnScreen, KeepsTheHalfTwipAndPlacesTheWindowOnWholePixels)
{
    ScreenOverride screen(QSize(1024, 768));
    platform::Form page;
    ASSERT_EQ(page.widthTwips(), 9915.0f);
    ASSERT_EQ(page.heightTwips(), 7620.0f);
    common::CenterOnScreen(page);
    EXPECT_EQ(page.leftTwips(), 2722.5f);
    EXPECT_EQ(page.topTwips(), 1950.0f);
    EXPECT_EQ(page.pos(), QPoint(182, 130));
    EXPECT_EQ(page.size(), QSize(661, 508));
}

TEST(CenterOnScreen, FollowsTheScreenAtEveryCallAndMayGoNegative)
{
    platform::Form page;
    {
        ScreenOverride screen(QSize(1280, 1024));
        common::CenterOnScreen(page);
        EXPECT_EQ(page.leftTwips(), (19200.0f - 9915.0f) / 2);
        EXPECT_EQ(page.topTwips(), (15360.0f - 7620.0f) / 2);
    }
    ScreenOverride small(QSize(640, 480));
    common::CenterOnScreen(page);
    EXPECT_EQ(page.leftTwips(), -157.5f);
    EXPECT_EQ(page.topTwips(), -210.0f);
}

TEST(LoadBackground, UsesGreenBmpAtItsOwnSize)
{
    TemporaryProgramDirectory dir;
    dir.write(common::kBackgroundFile, qelmora::testing::solidBmp(40, 30, qRgb(10, 200, 30)));
    platform::Form page;
    page.setPersistentBackBuffer(true);
    common::LoadBackground(page);
    ASSERT_TRUE(page.picture());
    EXPECT_EQ(page.picture()->size(), QSize(40, 30));
    page.clearBackBuffer();
    EXPECT_EQ(page.backBuffer().pixel(39, 29) & 0xffffffu, qRgb(10, 200, 30) & 0xffffffu);
    // Beyond the picture the back colour shows: neither stretched nor tiled.
    EXPECT_EQ(page.backBuffer().pixel(40, 0) & 0xffffffu, 0x008000u);
    EXPECT_EQ(page.backBuffer().pixel(0, 30) & 0xffffffu, 0x008000u);
}

TEST(LoadBackground, UnreadableFilesLeaveTheBackColour)
{
    const QByteArray validBmp = qelmora::testing::solidBmp(20, 20, qRgb(1, 2, 3));
    struct Case { const char* name; std::function<void(TemporaryProgramDirectory&)> prepare; };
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
        page.setPicture(platform::Picture::fromImage(QImage(5, 5, QImage::Format_RGB32)));
        page.setPersistentBackBuffer(true);
        common::LoadBackground(page);
        EXPECT_FALSE(page.picture()) << c.name;
        page.clearBackBuffer();
        EXPECT_EQ(page.backBuffer().pixel(0, 0) & 0xffffffu, 0x008000u) << c.name;
    }
}

TEST(PlayClickSound, PlaysButclickOnlyWhenItIsARegularFile)
{
    RecordingSoundPlayer sound;
    {
        TemporaryProgramDirectory dir;
        common::PlayClickSound();
        EXPECT_TRUE(sound.played.isEmpty()) << "missing file is silent";
        dir.makeDirectory(common::kClickSoundFile);
        common::PlayClickSound();
        EXPECT_TRUE(sound.played.isEmpty()) << "a directory is no sound file";
    }
    TemporaryProgramDirectory dir;
    dir.write(common::kClickSoundFile, "RIFF");
    common::PlayClickSound();
    common::PlayClickSound();
    ASSERT_EQ(sound.played.size(), 2);
    EXPECT_EQ(sound.played[0], dir.path() + QDir::separator() + "butclick.wav");
}
