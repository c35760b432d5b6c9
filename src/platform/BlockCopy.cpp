#include "platform/BlockCopy.h"

#include <algorithm>
#include <cstring>

namespace qelmora::platform {

void blockCopy(QImage& destination, int x, int y, int width, int height,
               const QImage& source, int sourceX, int sourceY, RasterOp op)
{
    if (destination.format() != QImage::Format_RGB32 || source.format() != QImage::Format_RGB32)
        return;
    if (width <= 0 || height <= 0)
        return;

    // Clip against the source, then against the destination, moving both
    // corners together so that the pixels stay paired.
    auto clip = [&](int& position, int& otherPosition, int& extent, int limit) {
        if (position < 0) {
            extent += position;
            otherPosition -= position;
            position = 0;
        }
        extent = std::min(extent, limit - position);
    };
    clip(sourceX, x, width, source.width());
    clip(sourceY, y, height, source.height());
    clip(x, sourceX, width, destination.width());
    clip(y, sourceY, height, destination.height());
    if (width <= 0 || height <= 0)
        return;

    for (int row = 0; row < height; ++row) {
        auto* target = reinterpret_cast<quint32*>(destination.scanLine(y + row)) + x;
        const auto* from = reinterpret_cast<const quint32*>(source.constScanLine(sourceY + row)) + sourceX;
        switch (op) {
        case RasterOp::SourceCopy:
            std::memcpy(target, from, static_cast<size_t>(width) * sizeof(quint32));
            break;
        case RasterOp::SourceAnd:
            for (int column = 0; column < width; ++column)
                target[column] &= from[column] | 0xff000000u;
            break;
        case RasterOp::SourcePaint:
            for (int column = 0; column < width; ++column)
                target[column] |= from[column] & 0x00ffffffu;
            break;
        }
    }
}

} // namespace qelmora::platform
