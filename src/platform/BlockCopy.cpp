#include "platform/BlockCopy.h"

#include <algorithm>
#include <cstring>

namespace qelmora::platform {

namespace {
using Pixel = quint32;

// Rows are worked in runs of eight pixels, which the compiler turns into
// vector instructions at the usual optimisation level; the rest of a row
// goes one pixel at a time.
constexpr int kRun = 8;

template <typename Combine>
void combineRow(Pixel* __restrict target, const Pixel* __restrict from, int width, Combine combine)
{
    int column = 0;
    for (; column + kRun <= width; column += kRun) {
        for (int k = 0; k < kRun; ++k)
            target[column + k] = combine(target[column + k], from[column + k]);
    }
    for (; column < width; ++column)
        target[column] = combine(target[column], from[column]);
}

void fillRow(Pixel* __restrict target, Pixel value, qsizetype count)
{
    qsizetype column = 0;
    for (; column + kRun <= count; column += kRun) {
        for (int k = 0; k < kRun; ++k)
            target[column + k] = value;
    }
    for (; column < count; ++column)
        target[column] = value;
}

// Clips a block at `position` of length `extent` to [0, limit), moving the
// paired position of the other image along so that the pixels stay paired.
void clip(int& position, int& otherPosition, int& extent, int limit)
{
    if (position < 0) {
        extent += position;
        otherPosition -= position;
        position = 0;
    }
    extent = std::min(extent, limit - position);
}

// Whole rows of an image without padding lie end to end in memory, so a
// block of them can be worked as one long row.
bool isWholeRows(const QImage& image, int x, int width)
{
    return x == 0 && width == image.width() && image.bytesPerLine() == qsizetype{width} * qsizetype{sizeof(Pixel)};
}
} // namespace

void blockCopy(QImage& destination, int x, int y, int width, int height,
               const QImage& source, int sourceX, int sourceY, RasterOp op)
{
    if (destination.format() != QImage::Format_RGB32 || source.format() != QImage::Format_RGB32)
        return;
    if (width <= 0 || height <= 0)
        return;

    clip(sourceX, x, width, source.width());
    clip(sourceY, y, height, source.height());
    clip(x, sourceX, width, destination.width());
    clip(y, sourceY, height, destination.height());
    if (width <= 0 || height <= 0)
        return;

    // Holding on to the source keeps its pixels apart from the destination's
    // even when both are one image: writing then detaches the destination,
    // and the copy reads the pixels as they were.
    const QImage from = source;
    const qsizetype targetStride = destination.bytesPerLine();
    const qsizetype sourceStride = from.bytesPerLine();
    uchar* targetRow = destination.bits() + y * targetStride + x * qsizetype{sizeof(Pixel)};
    const uchar* sourceRow = from.constBits() + sourceY * sourceStride + sourceX * qsizetype{sizeof(Pixel)};

    if (op == RasterOp::SourceCopy && isWholeRows(destination, x, width) && isWholeRows(from, sourceX, width)) {
        std::memcpy(targetRow, sourceRow, static_cast<size_t>(height) * static_cast<size_t>(targetStride));
        return;
    }

    for (int row = 0; row < height; ++row, targetRow += targetStride, sourceRow += sourceStride) {
        auto* target = reinterpret_cast<Pixel*>(targetRow);
        const auto* pixels = reinterpret_cast<const Pixel*>(sourceRow);
        switch (op) {
        case RasterOp::SourceCopy:
            std::memcpy(target, pixels, static_cast<size_t>(width) * sizeof(Pixel));
            break;
        case RasterOp::SourceAnd:
            combineRow(target, pixels, width, [](Pixel t, Pixel s) { return t & (s | 0xff000000u); });
            break;
        case RasterOp::SourcePaint:
            combineRow(target, pixels, width, [](Pixel t, Pixel s) { return t | (s & 0x00ffffffu); });
            break;
        }
    }
}

void fillBlock(QImage& destination, int x, int y, int width, int height, QRgb color)
{
    if (destination.format() != QImage::Format_RGB32 || width <= 0 || height <= 0)
        return;
    int unused = 0;
    clip(x, unused, width, destination.width());
    clip(y, unused, height, destination.height());
    if (width <= 0 || height <= 0)
        return;

    const Pixel value = color | 0xff000000u;
    const qsizetype stride = destination.bytesPerLine();
    uchar* row = destination.bits() + y * stride + x * qsizetype{sizeof(Pixel)};
    if (isWholeRows(destination, x, width)) {
        fillRow(reinterpret_cast<Pixel*>(row), value, qsizetype{width} * height);
        return;
    }
    for (int line = 0; line < height; ++line, row += stride)
        fillRow(reinterpret_cast<Pixel*>(row), value, width);
}

} // namespace qelmora::platform
