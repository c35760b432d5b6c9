// green.bmp as it may be found beside the program: of any size, or claiming
// a size that it does not hold. A page shows the picture at its own size from
// the top-left corner, clipped by the page, or its back colour where the file
// cannot be used; never a message.

#include "LessonTestSupport.h"
#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "common/PageFrame.h"
#include "pages/SikaoFrm.h"
#include "pages/SubFrm.h"
#include "pages/UseFrm.h"
#include "pages/XiaojieFrm.h"
#include "platform/Form.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "support/RecordingMenuActions.h"
#include "support/TestDoubles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

using namespace qelmora;
using qelmora::testing::RecordingMessages;
using qelmora::testing::RecordingSoundPlayer;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
constexpr QRgb kBackColor = 0x008000u;
constexpr QRgb kPictureColor = 0x3c64c8u;

QByteArray encoded(const QImage& image, const char* format = "BMP")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray plainBmp(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPictureColor);
    return encoded(format == QImage::Format_RGB32 ? image : image.convertToFormat(format));
}

// A BMP file header and info header that claim the given size, followed by
// the given pixel bytes (and a grey palette for 8 bits or fewer).
QByteArray claimedBmp(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression,
                      const QByteArray& pixelBytes)
{
    QByteArray palette;
    if (bitsPerPixel <= 8) {
        for (int i = 0; i < (1 << bitsPerPixel); ++i) {
            const char grey = static_cast<char>(i * 255 / ((1 << bitsPerPixel) - 1));
            palette.append(grey).append(grey).append(grey).append('\0');
        }
    }
    QByteArray file("BM");
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); file.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); file.append(b, 2); };
    const quint32 pixelOffset = 14 + 40 + static_cast<quint32>(palette.size());
    u32(pixelOffset + static_cast<quint32>(pixelBytes.size()));
    u32(0);
    u32(pixelOffset);
    u32(40);
    u32(static_cast<quint32>(width));
    u32(static_cast<quint32>(height));
    u16(1);
    u16(bitsPerPixel);
    u32(compression);
    u32(static_cast<quint32>(pixelBytes.size()));
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    return file + palette + pixelBytes;
}

constexpr quint32 kRle8 = 1;
// An RLE8 bitmap that ends at once: the smallest file for any size it claims.
const QByteArray kEndOfBitmap("\x00\x01", 2);

// The page's inside as the page itself paints it, without its controls.
QImage pageInside(platform::Form& page)
{
    QImage inside(platform::Form::kInsideWidth, platform::Form::kInsideHeight, QImage::Format_RGB32);
    inside.fill(Qt::magenta);
    page.surface()->render(&inside, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return inside;
}

QRgb rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffffu;
}

// Picture colour inside width x height from the top-left corner, back colour
// elsewhere, checked at the picture's edges and the page's corners.
void expectPictureAtOwnSize(const QImage& inside, int width, int height, const std::string& what)
{
    const int w = inside.width();
    const int h = inside.height();
    const QPoint probes[] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {width - 1, height - 1},
                             {width, height - 1}, {width - 1, height}, {width, height}, {width / 2, height / 2}};
    for (const QPoint p : probes) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        const bool onPicture = p.x() < width && p.y() < height;
        EXPECT_EQ(rgb(inside, p.x(), p.y()), onPicture ? kPictureColor : kBackColor)
            << what << " at (" << p.x() << ", " << p.y() << ")";
    }
}

void expectBackColorOnly(const QImage& inside, const std::string& what)
{
    expectPictureAtOwnSize(inside, 0, 0, what);
}
} // namespace

TEST(GreenBmpSizes, AnySizeShowsAtItsOwnSizeClippedByThePage)
{
    struct Case { int width; int height; QImage::Format format; };
    const Case cases[] = {
        {1, 1, QImage::Format_RGB32},
        {3, 5, QImage::Format_RGB32},        // rows padded to four bytes
        {5, 3, QImage::Format_Indexed8},     // a palette picture of odd width
        {1, 700, QImage::Format_RGB32},      // a strip taller than the page
        {900, 1, QImage::Format_RGB32},      // a strip wider than the page
        {659, 506, QImage::Format_RGB32},    // exactly the inside
        {660, 507, QImage::Format_RGB32},    // one pixel beyond both edges
        {2000, 1500, QImage::Format_Indexed8},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        TemporaryProgramDirectory dir;
        dir.write(common::kBackgroundFile, plainBmp(c.width, c.height, c.format));
        platform::Form page;
        common::LoadBackground(page, dir.directory());
        ASSERT_TRUE(page.picture()) << what;
        EXPECT_EQ(page.picture()->size(), QSize(c.width, c.height)) << what;
        expectPictureAtOwnSize(pageInside(page), c.width, c.height, what + ", painted");

        // The same through a persistent back buffer, as the animation page clears it.
        page.setPersistentBackBuffer(true);
        page.clearBackBuffer();
        expectPictureAtOwnSize(page.backBuffer(), c.width, c.height, what + ", back buffer");
    }
}

TEST(GreenBmpSizes, AFileThatCannotBeUsedLeavesTheBackColor)
{
    struct Case { const char* what; std::function<void(const TemporaryProgramDirectory&)> prepare; };
    const Case cases[] = {
        // Tiny files that claim pictures of gigabytes: refused before their
        // pixels are allocated.
        {"claims 30000 x 30000", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(30000, 30000, 8, kRle8, kEndOfBitmap)); }},
        {"claims 2^31-1 x 1", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(0x7fffffff, 1, 8, kRle8, kEndOfBitmap)); }},
        {"claims 2^31-1 x 2^31-1 at 32 bits", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(0x7fffffff, 0x7fffffff, 32, 0, QByteArray(64, '\x7f'))); }},
        {"claims 1 x -2^31", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(1, INT32_MIN, 8, kRle8, kEndOfBitmap)); }},
        {"width 0", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(0, 10, 24, 0, QByteArray(40, '\x7f'))); }},
        {"height 0", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(10, 0, 24, 0, QByteArray(40, '\x7f'))); }},
        {"negative width", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(-4, 4, 24, 0, QByteArray(48, '\x7f'))); }},
        {"bits per pixel 7", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(4, 4, 7, 0, QByteArray(16, '\x7f'))); }},
        // A copy cut short in its pixels, the likeliest place, as most of a
        // picture file is pixels.
        {"pixels cut short", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(400, 400, 24, 0, QByteArray(1000, '\x7f'))); }},
        {"top-down, pixels cut short", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, claimedBmp(400, -400, 24, 0, QByteArray(1000, '\x7f'))); }},
        {"palette picture cut by four bytes", [](const TemporaryProgramDirectory& d) {
             const QByteArray whole = plainBmp(50, 50, QImage::Format_Indexed8);
             d.write(common::kBackgroundFile, whole.left(whole.size() - 4)); }},
        // A file larger than any background picture is not read at all; made
        // sparse so that it costs no disk.
        {"65 MB file", [](const TemporaryProgramDirectory& d) {
             d.write(common::kBackgroundFile, plainBmp(4, 4));
             QFile::resize(d.filePath(common::kBackgroundFile), 65 * 1024 * 1024); }},
    };
    for (const Case& c : cases) {
        TemporaryProgramDirectory dir;
        c.prepare(dir);
        platform::Form page;
        page.setPicture(platform::Picture::fromImage(QImage(5, 5, QImage::Format_RGB32)));
        common::LoadBackground(page, dir.directory());
        EXPECT_FALSE(page.picture()) << c.what;
        expectBackColorOnly(pageInside(page), c.what);
    }
}

TEST(GreenBmpOnAPage, TheStartPageOpensOnWhateverTheFileHolds)
{
    struct Case { const char* what; QByteArray bytes; bool directory; int width; int height; };
    const Case cases[] = {
        {"missing", {}, false, 0, 0},
        {"a directory", {}, true, 0, 0},
        {"empty", QByteArray(""), false, 0, 0},
        {"not a picture", QByteArray("MZ\x90\x00 this is a program", 22), false, 0, 0},
        {"claims 30000 x 30000", claimedBmp(30000, 30000, 8, kRle8, kEndOfBitmap), false, 0, 0},
        {"larger than the page", plainBmp(800, 600, QImage::Format_Indexed8), false, 800, 600},
        {"odd size", plainBmp(333, 77), false, 333, 77},
    };
    RecordingMessages messages;
    RecordingSoundPlayer sound;
    for (const Case& c : cases) {
        TemporaryProgramDirectory dir;
        if (c.directory)
            dir.makeDirectory(common::kBackgroundFile);
        else if (!c.bytes.isNull())
            dir.write(common::kBackgroundFile, c.bytes);
        qelmora::testing::RecordingMenuActions pages;
        app::StartFrm start(qelmora::testing::pageContext(sound, messages, dir), pages);
        start.show();
        EXPECT_TRUE(start.form().isVisible()) << c.what;
        expectPictureAtOwnSize(pageInside(start.form()), c.width, c.height, c.what);
        // The whole page, controls and all, still paints.
        EXPECT_FALSE(start.form().grab().isNull()) << c.what;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST(GreenBmpOnAPage, EveryOtherPageOpensOnWhateverTheFileHolds)
{
    struct Case { const char* what; QByteArray bytes; int width; int height; };
    const Case cases[] = {
        {"missing", {}, 0, 0},
        {"cut in its pixels", plainBmp(300, 200).left(5000), 0, 0},
        {"claims 30000 x 30000", claimedBmp(30000, 30000, 8, kRle8, kEndOfBitmap), 0, 0},
        {"larger than the page", plainBmp(700, 520, QImage::Format_Indexed8), 700, 520},
        {"odd size", plainBmp(101, 3), 101, 3},
    };
    RecordingMessages messages;
    RecordingSoundPlayer sound;
    const common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
    for (const Case& c : cases) {
        TemporaryProgramDirectory dir;
        if (!c.bytes.isNull())
            dir.write(common::kBackgroundFile, c.bytes);

        // The animation page shows its back buffer, cleared to the background at Load.
        const platform::PageContext context = qelmora::testing::pageContext(sound, messages, dir);
        scene::PlayFrm play(context, shared);
        play.load();
        play.window().form().show();
        expectPictureAtOwnSize(play.window().form().backBuffer(), c.width, c.height,
                               std::string("playfrm, ") + c.what);
        play.Cmdplay_Click();
        play.Timer1_Timer(); // a frame clears the page to its background again
        EXPECT_EQ(play.timeline().iFrame(), 1) << c.what;
        play.CmdExit_Click();

        std::unique_ptr<pages::LessonPageFrame> lessonPages[] = {
            std::make_unique<pages::SubFrm>(context, shared), std::make_unique<pages::SikaoFrm>(context, shared),
            std::make_unique<pages::XiaojieFrm>(context, shared), std::make_unique<pages::UseFrm>(context, shared)};
        for (auto& page : lessonPages) {
            page->load();
            page->form().show();
            expectPictureAtOwnSize(pageInside(page->form()), c.width, c.height, std::string("lesson page, ") + c.what);
            EXPECT_FALSE(page->form().grab().isNull()) << c.what;
            page->Imgexit_Click();
            EXPECT_FALSE(page->isLoaded()) << c.what;
        }
        qelmora::testing::processDeferredDeletes();
    }
    EXPECT_TRUE(messages.messages.empty());
}

// Regression: the BMP reader leaves the pixels that a file does not give as
// it found them in memory, so a run-length bitmap that skips pixels, or ends
// early as it may, showed leftover heap bytes. They are colour 0 now.
TEST(GreenBmpPixels, PixelsTheFileDoesNotGiveAreColorZero)
{
    struct Case { const char* what; QByteArray runs; };
    const Case cases[] = {
        {"ends at once", kEndOfBitmap},
        {"a delta skips pixels", QByteArray("\x02\xff\x00\x02\x05\x03\x02\xff\x00\x01", 10)},
        {"ends without its end mark", QByteArray("\x04\xff", 2)},
    };
    for (const Case& c : cases) {
        TemporaryProgramDirectory dir;
        dir.write(common::kBackgroundFile, claimedBmp(64, 64, 8, kRle8, c.runs));
        // Leave freed memory of the picture's size dirty, so that pixels nobody
        // wrote would show it.
        for (int i = 0; i < 16; ++i) {
            std::vector<char> dirty(64 * 64 + 64 * i, '\x5a');
            EXPECT_EQ(dirty.back(), '\x5a');
        }
        const platform::PictureRef picture = platform::Picture::load(dir.filePath(common::kBackgroundFile));
        ASSERT_TRUE(picture) << c.what;
        ASSERT_EQ(picture->size(), QSize(64, 64)) << c.what;
        int unwritten = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb pixel = rgb(picture->pixels(), x, y);
                EXPECT_TRUE(pixel == 0x000000u || pixel == 0xffffffu) << c.what << " (" << x << ", " << y << ")";
                unwritten += pixel == 0x000000u;
            }
        }
        EXPECT_GT(unwritten, 64 * 60) << c.what;
    }
}
