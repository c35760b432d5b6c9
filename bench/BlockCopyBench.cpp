// The block copy alone, on the sizes the scene copies, beside QPainter doing
// the same copy with the same raster operation.
#include "platform/BlockCopy.h"
#include "platform/Form.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <string>

namespace qelmora::bench {

namespace {
using platform::RasterOp;

// One copy to measure; what only labels the case in the benchmark's name.
struct CopyCase {
    RasterOp op;
    int width;
    int height;
    const char* what;
};
// SRCCOPY: the cleared page's picture, the pavilion and the largest and
// smallest lotus; SRCAND and SRCPAINT: the poem, the boat, the sun, a bird.
constexpr CopyCase kCases[] = {
    {RasterOp::SourceCopy, 659, 506, "green.bmp"}, {RasterOp::SourceCopy, 253, 128, "ting"},
    {RasterOp::SourceCopy, 74, 45, "hehua4"},      {RasterOp::SourceCopy, 38, 31, "hehua1"},
    {RasterOp::SourceAnd, 168, 144, "text"},       {RasterOp::SourceAnd, 110, 56, "chuan"},
    {RasterOp::SourceAnd, 80, 80, "son"},          {RasterOp::SourceAnd, 51, 35, "bird"},
    {RasterOp::SourcePaint, 168, 144, "text"},     {RasterOp::SourcePaint, 110, 56, "chuan"},
    {RasterOp::SourcePaint, 80, 80, "son"},        {RasterOp::SourcePaint, 51, 35, "bird"},
};

const char* opName(RasterOp op)
{
    switch (op) {
    case RasterOp::SourceCopy:
        return "SRCCOPY";
    case RasterOp::SourceAnd:
        return "SRCAND";
    case RasterOp::SourcePaint:
        // Leaves the switch for the return below, so a new raster operation needs its own case or
        // it would be reported as SRCPAINT.
        break;
    }
    return "SRCPAINT";
}

// Gives QPainter the same bitwise operation as the block copy, without which the two timings could
// not be compared.
QPainter::CompositionMode compositionMode(RasterOp op)
{
    switch (op) {
    case RasterOp::SourceCopy:
        return QPainter::CompositionMode_Source;
    case RasterOp::SourceAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SourcePaint:
        break;
    }
    return QPainter::RasterOp_SourceOrDestination;
}

QImage sourcePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed pattern, so both copies read the same pixels in every run. Each channel wraps at
    // 256: the pixel at x 40, y 3 gets red 280 & 0xff = 24, green 15 and blue 40 ^ 3 = 43.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 & 0xff, y * 5 & 0xff, (x ^ y) & 0xff));
    return image;
}

QImage pageImage()
{
    QImage page(platform::Form::kInsideWidth, platform::Form::kInsideHeight, QImage::Format_RGB32);
    page.fill(qRgb(0, 128, 0));
    return page;
}

// A copy that lies wholly inside the page, as most of the scene's do.
QPoint placeFor(const CopyCase& c)
{
    // On a 659 x 506 page the 253 x 128 case lands at (203, 189), and the full-page case at (0,
    // 0).
    return {(platform::Form::kInsideWidth - c.width) / 2, (platform::Form::kInsideHeight - c.height) / 2};
}

void blockCopyCase(benchmark::State& state, CopyCase c)
{
    QImage page = pageImage();
    const QImage source = sourcePicture(c.width, c.height);
    const QPoint at = placeFor(c);
    // The page is not refilled between passes. Repeating a copy, AND or OR with the same source
    // changes nothing after the first pass, so the later ones work on settled pixels.
    for (auto _ : state) {
        platform::blockCopy(page, at.x(), at.y(), c.width, c.height, source, 0, 0, c.op);
        // Together these two make the compiler treat the pixels as used, so it cannot drop the
        // copy. constBits() is used because bits() could detach the image.
        benchmark::DoNotOptimize(page.constBits());
        benchmark::ClobberMemory();
    }
    // Four bytes for each RGB32 pixel: the 74 x 45 case counts 13320 bytes a pass. The 64-bit
    // iteration count stands first, so the whole product is computed in 64 bits.
    state.SetBytesProcessed(state.iterations() * c.width * c.height * 4);
}

void qpainterCase(benchmark::State& state, CopyCase c)
{
    QImage page = pageImage();
    const QImage source = sourcePicture(c.width, c.height);
    const QPoint at = placeFor(c);
    // Opened once outside the loop, so the time is that of drawImage alone and not of setting up a
    // painter.
    QPainter painter(&page);
    painter.setCompositionMode(compositionMode(c.op));
    for (auto _ : state) {
        painter.drawImage(at, source);
        benchmark::DoNotOptimize(page.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * c.width * c.height * 4);
}
} // namespace

void registerBlockCopyBenchmarks()
{
    for (const CopyCase& c : kCases) {
        // Gives names such as "SRCCOPY/253x128/ting". Both families must carry the same text after
        // their prefix, because RatioReporter pairs a block copy with its QPainter copy by
        // everything after the first slash.
        const std::string name = std::string(opName(c.op)) + "/" + std::to_string(c.width) + "x" +
                                 std::to_string(c.height) + "/" + c.what;
        benchmark::RegisterBenchmark(("BM_BlockCopy/" + name).c_str(), blockCopyCase, c);
        benchmark::RegisterBenchmark(("BM_QPainterCopy/" + name).c_str(), qpainterCase, c);
    }
}

} // namespace qelmora::bench
