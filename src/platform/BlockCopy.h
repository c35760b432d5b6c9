#pragma once

#include <QImage>

namespace qelmora::platform {

enum class RasterOp {
    SourceCopy,  // destination = source
    SourceAnd,   // destination = destination AND source
    SourcePaint, // destination = destination OR source
};

// Copies a width x height block from (sourceX, sourceY) of the source to
// (x, y) of the destination, combining the pixels bitwise as the operation
// says. The block is clipped to both images; nothing outside them is read or
// written. Both images must be Format_RGB32 (any other format is refused and
// nothing is drawn).
// The source may be the destination itself: the copy then reads the pixels
// as they were before it.
void blockCopy(QImage& destination, int x, int y, int width, int height,
               const QImage& source, int sourceX, int sourceY, RasterOp op);

// Fills a width x height block at (x, y) with one colour, clipped to the
// image, which must be Format_RGB32 (any other is left alone).
void fillBlock(QImage& destination, int x, int y, int width, int height, QRgb color);

} // namespace qelmora::platform
