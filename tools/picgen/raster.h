// Small pixel containers and helpers shared by the picture generators.
#pragma once

#include "canvas.h"

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <cstdint>
#include <vector>

namespace picgen {

// An image of palette indexes (0..15 of kPalette16).
struct IndexImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> px;

    IndexImage() = default;
    IndexImage(int w, int h, std::uint8_t fill = 0) : width(w), height(h), px(w * h, fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t at(int x, int y) const { return px[y * width + x]; }
    void set(int x, int y, std::uint8_t v)
    {
        if (contains(x, y))
            px[y * width + x] = v;
    }
    void fillRect(int x, int y, int w, int h, std::uint8_t v);
    void hline(int x0, int x1, int y, std::uint8_t v) { fillRect(x0, y, x1 - x0 + 1, 1, v); }
    void vline(int x, int y0, int y1, std::uint8_t v) { fillRect(x, y0, 1, y1 - y0 + 1, v); }
    // Sets every pixel whose centre lies inside the polygon.
    void fillPolygon(const QPolygonF &poly, std::uint8_t v);

    QImage toImage() const;
};

// A one-bit image, true/false per pixel.
struct BitImage {
    int width = 0;
    int height = 0;
    std::vector<bool> px;

    BitImage() = default;
    BitImage(int w, int h, bool fill = false) : width(w), height(h), px(w * h, fill) {}
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool at(int x, int y) const { return contains(x, y) && px[y * width + x]; }
    void set(int x, int y, bool v)
    {
        if (contains(x, y))
            px[y * width + x] = v;
    }
};

// A picture filled with one opaque colour, RGB32.
QImage solidImage(int w, int h, QRgb color);

// A figure drawn on a transparent canvas, split into a masked-drawing pair:
// mask black where the figure's coverage reaches the threshold (of 255),
// white elsewhere; image the figure's own colours there and black elsewhere.
struct MaskedPair {
    QImage image;
    QImage mask;
};
MaskedPair splitFigure(const Canvas &figure, int alphaThreshold = 128);

// Exact RGB of a pixel as an opaque QRgb, comparable with qRgb(r, g, b).
inline QRgb rgbAt(const QImage &img, int x, int y) { return img.pixel(x, y) | 0xff000000u; }

} // namespace picgen
