/*
 * Layers are composited into a buffer of doubles and turned into a QImage only on export, where
 * each channel is rounded once. Coordinates index the buffer directly, so callers must keep them
 * inside the canvas.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace picgen {

Canvas::Canvas(int width, int height) : width_(width), height_(height), px_(size_t(width) * height) {}

Canvas::Canvas(int width, int height, QRgb ground) : Canvas(width, height)
{
    std::fill(px_.begin(), px_.end(), premultiplied(QColor::fromRgb(ground)));
}

void Canvas::blend(int x, int y, const Rgba &c, double coverage)
{
    Rgba &d = px_[size_t(y) * width_ + x];
    // Colours are premultiplied, so coverage scales all four channels alike. Alpha 0.5 at coverage
    // 0.5 keeps 0.75 of what was there.
    const double k = 1.0 - c.a * coverage;
    d.r = c.r * coverage + d.r * k;
    d.g = c.g * coverage + d.g * k;
    d.b = c.b * coverage + d.b * k;
    d.a = c.a * coverage + d.a * k;
}

void Canvas::set(int x, int y, QRgb color) { px_[size_t(y) * width_ + x] = premultiplied(QColor::fromRgb(color)); }

int Canvas::toByte(double v) { return std::clamp(int(std::floor(v * 255.0 + 0.5)), 0, 255); }

QImage Canvas::toImage() const
{
    QImage img(width_, height_, QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Rgba &p = at(x, y);
            img.setPixel(x, y, qRgb(toByte(p.r), toByte(p.g), toByte(p.b)));
        }
    return img;
}

QImage Canvas::toImageWithAlpha() const
{
    QImage img(width_, height_, QImage::Format_ARGB32);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Rgba &p = at(x, y);
            const int a = toByte(p.a);
            // Alpha that rounds to 0 is written as clear black, which also keeps the divisions
            // below away from p.a == 0.
            if (a == 0) {
                img.setPixel(x, y, 0);
                continue;
            }
            img.setPixel(x, y, qRgba(toByte(p.r / p.a), toByte(p.g / p.a), toByte(p.b / p.a), a));
        }
    return img;
}

} // namespace picgen
