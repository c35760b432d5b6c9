// A set of whole pixels, for pictures drawn with hard edges: a shape holds
// the pixels whose centres its outline encloses, and is painted in flat
// colours, its rim in a colour of its own. Small pictures stay crisp this
// way at their own size, where antialiased edges and gradients smear.
#pragma once

#include "canvas.h"
#include "path.h"

#include <QRgb>
#include <vector>

namespace picgen {

class PixelShape {
public:
    PixelShape(int width, int height) : width_(width), height_(height), px_(size_t(width) * height, 0) {}

    static PixelShape of(const Path &outline, int width, int height);
    // One pixel per step along the longer axis, from a to b.
    static PixelShape line(QPointF a, QPointF b, int width, int height);
    static PixelShape polyline(const Path &path, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool has(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && px_[size_t(y) * width_ + x];
    }
    void add(int x, int y);
    bool isEmpty() const;

    // The pixels with a neighbour (left, right, above, below) outside.
    PixelShape rim() const;
    // The pixels with a neighbour outside within 'rows' rows below: the
    // shape's lower edge, that many pixels thick.
    PixelShape lowerRim(int rows) const;
    PixelShape operator&(const PixelShape &other) const;
    PixelShape operator-(const PixelShape &other) const;
    PixelShape operator|(const PixelShape &other) const;

    void paint(Canvas &canvas, QRgb color) const;

private:
    int width_;
    int height_;
    std::vector<unsigned char> px_;
};

} // namespace picgen
