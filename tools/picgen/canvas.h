// The picture being drawn: premultiplied colour per pixel in doubles, so
// that layers blend without rounding in between; it is rounded to 8 bits
// once, at the end, the same way on every machine.
#pragma once

#include "paint.h"

#include <QImage>
#include <vector>

namespace picgen {

class Canvas {
public:
    // Transparent.
    Canvas(int width, int height);
    // Filled with one opaque colour.
    Canvas(int width, int height, QRgb ground);

    int width() const { return width_; }
    int height() const { return height_; }
    const Rgba &at(int x, int y) const { return px_[size_t(y) * width_ + x]; }
    // Source over: the colour, weighted by coverage, over what is there.
    void blend(int x, int y, const Rgba &color, double coverage);
    void set(int x, int y, QRgb color);

    static int toByte(double v);  // 0..1 to 0..255, rounded
    // The opaque picture (RGB32); alpha is ignored.
    QImage toImage() const;
    // With alpha (ARGB32, not premultiplied).
    QImage toImageWithAlpha() const;

private:
    int width_;
    int height_;
    std::vector<Rgba> px_;
};

} // namespace picgen
