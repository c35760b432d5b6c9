/*
 * Fills shapes into grids of palette indexes, turns such grids into RGB pictures, and splits a
 * figure with soft edges into an opaque picture and a two-colour mask.
 */
#include "raster.h"

#include "palette16.h"

#include <algorithm>

namespace picgen {

void IndexImage::fillRect(int x, int y, int w, int h, std::uint8_t v)
{
    // The bounds are clipped to the image here, so the inner write needs no test. A zero or
    // negative width or height fills nothing.
    for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx)
            px[yy * width + xx] = v;
}

void IndexImage::fillPolygon(const QPolygonF &poly, std::uint8_t v)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (poly.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill))
                px[y * width + x] = v;
}

QImage IndexImage::toImage() const
{
    QImage img(width, height, QImage::Format_RGB32);
    // The & 15 keeps the lookup within the 16 palette entries.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixel(x, y, kPalette16[at(x, y) & 15]);
    return img;
}

QImage solidImage(int w, int h, QRgb color)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

MaskedPair splitFigure(const Canvas &figure, int alphaThreshold)
{
    const QImage straight = figure.toImageWithAlpha();
    MaskedPair pair{solidImage(figure.width(), figure.height(), qRgb(0, 0, 0)),
                    solidImage(figure.width(), figure.height(), qRgb(255, 255, 255))};
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            const QRgb p = straight.pixel(x, y);
            // With the threshold at 128, a pixel of alpha 127 stays background in both pictures,
            // while one of alpha 128 becomes fully opaque in its own colour.
            if (qAlpha(p) >= alphaThreshold) {
                pair.mask.setPixel(x, y, qRgb(0, 0, 0));
                pair.image.setPixel(x, y, p | 0xff000000u);
            }
        }
    }
    return pair;
}

} // namespace picgen
