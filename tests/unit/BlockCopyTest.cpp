/*
 * Runs blockCopy and fillBlock on small in-memory images and compares the resulting pixels with
 * values worked out independently. The first tests use hand-picked colours and coordinates, so a
 * failure points to one raster operation or one clipping edge. The later ones fill images from a
 * seed and compare whole pages with a plain per-pixel rule, which catches errors that depend on
 * width, position or overlap. Each case starts from a fresh page, so no result carries over to the
 * next.
 */
#include "platform/BlockCopy.h"

#include <gtest/gtest.h>

using namespace qelmora::platform;

namespace {
QImage filled(int w, int h, QRgb color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
// QImage::pixel returns 0xff in the top byte for an RGB32 image. Cutting it off lets the expected
// colours be written with six digits.
QRgb rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffffu;
}
} // namespace

TEST(BlockCopy, RasterOperationsAreExactBitwise)
{
    struct Case { RasterOp op; QRgb destination; QRgb source; QRgb expected; };
    const Case cases[] = {
        {RasterOp::SourceCopy, 0x123456, 0xabcdef, 0xabcdef},
        {RasterOp::SourceAnd, 0x8080ff, 0xffffff, 0x8080ff}, // white mask keeps the page
        {RasterOp::SourceAnd, 0x8080ff, 0x000000, 0x000000}, // black mask clears it
        {RasterOp::SourceAnd, 0xf0f0f0, 0x3c5a69, 0x305060},
        {RasterOp::SourcePaint, 0x000000, 0xff7800, 0xff7800},
        {RasterOp::SourcePaint, 0x8080ff, 0x000000, 0x8080ff}, // black image leaves it
        {RasterOp::SourcePaint, 0x0f0f00, 0x30c001, 0x3fcf01},
    };
    for (const Case& c : cases) {
        QImage destination = filled(4, 4, c.destination);
        const QImage source = filled(4, 4, c.source);
        // Both images are one flat colour and the block covers all of them, so the single pixel
        // read at (2, 2) stands for the result.
        blockCopy(destination, 0, 0, 4, 4, source, 0, 0, c.op);
        EXPECT_EQ(rgb(destination, 2, 2), c.expected) << static_cast<int>(c.op);
    }
}

TEST(BlockCopy, MaskedCopyTouchesOnlyTheFigure)
{
    QImage page = filled(10, 10, 0x2040c0);
    QImage mask = filled(3, 3, 0xffffff);
    mask.setPixel(1, 1, 0xff000000);
    QImage image = filled(3, 3, 0x000000);
    image.setPixel(1, 1, 0xffff0000);
    // The order matters: the mask first clears the figure's place, then the image is added to it.
    // At the centre, 0x2040c0 AND 0x000000 gives 0, and 0 OR 0xff0000 gives red. Around it, AND
    // with white and OR with black both leave the page as it was. The centre of a 3 x 3 block
    // placed at (4, 4) is page pixel (5, 5).
    blockCopy(page, 4, 4, 3, 3, mask, 0, 0, RasterOp::SourceAnd);
    blockCopy(page, 4, 4, 3, 3, image, 0, 0, RasterOp::SourcePaint);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(rgb(page, x, y), (x == 5 && y == 5) ? 0xff0000u : 0x2040c0u) << x << "," << y;
}

TEST(BlockCopy, ClipsToBothImages)
{
    QImage source(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.setPixel(x, y, qRgb(x * 10, y * 10, 0));

    // Hanging over the top-left corner: only the overlap lands, paired correctly.
    QImage page = filled(6, 6, 0xffffff);
    // Cutting two columns and one row off the block must move the source start by the same amount.
    // Page (0, 0) therefore takes source (2, 1), which is (20, 10, 0), and page (1, 2) takes
    // source (3, 3). Page column 2 would need source column 4, which does not exist, so it stays
    // white.
    blockCopy(page, -2, -1, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(rgb(page, 0, 0), qRgb(20, 10, 0) & 0xffffffu);
    EXPECT_EQ(rgb(page, 1, 2), qRgb(30, 30, 0) & 0xffffffu);
    EXPECT_EQ(rgb(page, 2, 0), 0xffffffu);

    // Past the bottom-right corner, and wholly outside.
    QImage corner = filled(6, 6, 0xffffff);
    // Only columns 4 and 5 of row 5 are on the page. Page (5, 5) takes source (1, 0), which is
    // (10, 0, 0).
    blockCopy(corner, 4, 5, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(rgb(corner, 5, 5), qRgb(10, 0, 0) & 0xffffffu);
    EXPECT_EQ(rgb(corner, 3, 5), 0xffffffu);
    QImage untouched = filled(6, 6, 0xffffff);
    // These two blocks just miss the page: one starts at column 6, right after the last column,
    // and the other covers columns -4 to -1. An off-by-one in the clipping would change a pixel
    // here.
    blockCopy(untouched, 6, 0, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    blockCopy(untouched, -4, 0, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(untouched, filled(6, 6, 0xffffff));

    // A block larger than its source reads nothing beyond it.
    QImage wide = filled(6, 6, 0xffffff);
    blockCopy(wide, 0, 0, 6, 6, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(rgb(wide, 3, 3), qRgb(30, 30, 0) & 0xffffffu);
    EXPECT_EQ(rgb(wide, 4, 4), 0xffffffu);
}

namespace {
// A picture whose every pixel differs from its neighbours.
QImage patterned(int w, int h, quint32 seed)
{
    // The result depends only on the arguments, so a test can build the same picture again as its
    // reference. The products are unsigned and wrap modulo 2^32, which is well defined.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, (seed * 2654435761u) ^ (static_cast<quint32>(x) * 0x9e3779b9u) ^
                                     (static_cast<quint32>(y) * 0x85ebca6bu));
    return image;
}

// The reference rule for one pixel, kept free of clipping and runs so that it can judge blockCopy.
// It works on all 32 bits: the AND sets the source's top byte to ones and the OR sets it to zeros,
// so both keep the page's own top byte. For instance 0xfff0f0f0 AND 0xff3c5a69 gives 0xff305060.
quint32 combined(RasterOp op, quint32 destination, quint32 source)
{
    switch (op) {
    case RasterOp::SourceCopy:
        return source;
    case RasterOp::SourceAnd:
        return destination & (source | 0xff000000u);
    case RasterOp::SourcePaint:
        break;
    }
    return destination | (source & 0x00ffffffu);
}
} // namespace

TEST(BlockCopy, EveryWidthAndPlaceFollowsThePixelRule)
{
    // Widths across several runs of pixels and their remainders, and blocks
    // cut by every edge of the page.
    struct Place { int x; int y; };
    // On the 40 x 24 page the first two places hold every tested width in full, since 3 + 35 is
    // 38. The third is cut at the left and top, and misses the page entirely up to width 5. The
    // fourth loses its last row at the bottom and is cut at the right from width 11; the fifth is
    // cut at the top, and at the right from width 16.
    const Place places[] = {{0, 0}, {3, 2}, {-5, -1}, {30, 20}, {25, -3}};
    const QImage before = patterned(40, 24, 1);
    for (RasterOp op : {RasterOp::SourceCopy, RasterOp::SourceAnd, RasterOp::SourcePaint}) {
        for (int width = 1; width <= 35; ++width) {
            const QImage source = patterned(width, 5, static_cast<quint32>(width));
            for (const Place& place : places) {
                QImage page = before;
                blockCopy(page, place.x, place.y, width, 5, source, 0, 0, op);
                for (int y = 0; y < page.height(); ++y)
                    for (int x = 0; x < page.width(); ++x) {
                        const int sx = x - place.x;
                        const int sy = y - place.y;
                        const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < 5;
                        const quint32 expected =
                            inside ? combined(op, before.pixel(x, y), source.pixel(sx, sy)) : before.pixel(x, y);
                        ASSERT_EQ(page.pixel(x, y), expected) << static_cast<int>(op) << " width " << width
                                                              << " at " << place.x << "," << place.y
                                                              << " pixel " << x << "," << y;
                    }
            }
        }
    }
}

TEST(BlockCopy, WholeRowsAndSourceOffsetsStayPaired)
{
    const QImage source = patterned(16, 12, 7);
    QImage page = patterned(16, 12, 8);
    // The block asks for 20 rows, but only page rows 3 to 11 exist. They take source rows 1 to 9,
    // so page row y comes from source row y - 2.
    blockCopy(page, 0, 3, 16, 20, source, 0, 1, RasterOp::SourceCopy);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(page.pixel(x, y), y < 3 ? patterned(16, 12, 8).pixel(x, y) : source.pixel(x, y - 2))
                << x << "," << y;
}

TEST(BlockCopy, CopyOntoItselfReadsThePixelsAsTheyWere)
{
    const QImage original = patterned(20, 10, 3);
    QImage page = original;
    // Overlapping, shifted right and down: every pixel comes from before the copy.
    blockCopy(page, 2, 1, 18, 9, page, 0, 0, RasterOp::SourceCopy);
    // A plain copy from top to bottom would fail here: row 1 is overwritten first and would then
    // be read again as the source of row 2.
    for (int y = 1; y < 10; ++y)
        for (int x = 2; x < 20; ++x)
            ASSERT_EQ(page.pixel(x, y), original.pixel(x - 2, y - 1)) << x << "," << y;
    EXPECT_EQ(page.pixel(0, 0), original.pixel(0, 0));
}

TEST(FillBlock, FillsOnlyTheClippedBlock)
{
    struct Case { int x; int y; int w; int h; QRect filled; };
    // The last field is the part of the 12 x 6 page that should change. A block at (-3, -2) of 5 x
    // 4 ends at column 2 and row 2, which leaves 2 x 2. An empty QRect contains no point, so those
    // cases expect an untouched page.
    const Case cases[] = {
        {2, 1, 9, 3, QRect(2, 1, 9, 3)},
        {-3, -2, 5, 4, QRect(0, 0, 2, 2)},
        {0, 2, 12, 2, QRect(0, 2, 12, 2)}, // whole rows
        {0, 4, 12, 9, QRect(0, 4, 12, 2)},
        {12, 0, 4, 4, QRect()},
        {3, 3, 0, 2, QRect()},
    };
    for (const Case& c : cases) {
        QImage page = filled(12, 6, 0x123456);
        fillBlock(page, c.x, c.y, c.w, c.h, 0xabcdef);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(page.pixel(x, y), c.filled.contains(x, y) ? 0xffabcdefu : 0xff123456u)
                    << c.x << "," << c.y << " " << c.w << "x" << c.h << " pixel " << x << "," << y;
    }
    QImage other(4, 4, QImage::Format_ARGB32);
    // Starting from all zeros makes any write visible, even one that changed only the alpha byte.
    other.fill(0u);
    fillBlock(other, 0, 0, 4, 4, 0xabcdef);
    EXPECT_EQ(other.pixel(1, 1), 0u) << "another format is left alone";
}
