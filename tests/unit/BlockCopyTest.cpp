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
    blockCopy(page, -2, -1, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(rgb(page, 0, 0), qRgb(20, 10, 0) & 0xffffffu);
    EXPECT_EQ(rgb(page, 1, 2), qRgb(30, 30, 0) & 0xffffffu);
    EXPECT_EQ(rgb(page, 2, 0), 0xffffffu);

    // Past the bottom-right corner, and wholly outside.
    QImage corner = filled(6, 6, 0xffffff);
    blockCopy(corner, 4, 5, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(rgb(corner, 5, 5), qRgb(10, 0, 0) & 0xffffffu);
    EXPECT_EQ(rgb(corner, 3, 5), 0xffffffu);
    QImage untouched = filled(6, 6, 0xffffff);
    blockCopy(untouched, 6, 0, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    blockCopy(untouched, -4, 0, 4, 4, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(untouched, filled(6, 6, 0xffffff));

    // A block larger than its source reads nothing beyond it.
    QImage wide = filled(6, 6, 0xffffff);
    blockCopy(wide, 0, 0, 6, 6, source, 0, 0, RasterOp::SourceCopy);
    EXPECT_EQ(rgb(wide, 3, 3), qRgb(30, 30, 0) & 0xffffffu);
    EXPECT_EQ(rgb(wide, 4, 4), 0xffffffu);
}
