/*
 * Builds sets of whole pixels from outlines and line segments, combines them with set operations
 * and paints the result in one colour. Each set keeps one byte per pixel, 0 or 1, row by row.
 * Writes beyond the grid are dropped and reads there count as empty, so shapes may overhang the
 * picture. The binary operators pair bytes by index, so both operands must have the same width and
 * height.
 */
#include "pixelshape.h"

#include "coverage.h"

#include <algorithm>
#include <cmath>

namespace picgen {

PixelShape PixelShape::of(const Path &outline, int width, int height)
{
    const Coverage c = Coverage::of(outline, width, height, Edges::Hard);
    PixelShape s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (c.at(x, y) > 0)
                s.add(x, y);
    return s;
}

PixelShape PixelShape::line(QPointF a, QPointF b, int width, int height)
{
    PixelShape s(width, height);
    // pixel (x, y) has its centre at (x + 0.5, y + 0.5)
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // From (0.5, 0.5) to (4.5, 2.5) this gives 4 steps and the pixels (0, 0), (1, 1), (2, 1), (3,
    // 2), (4, 2).
    const int steps = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    for (int i = 0; i <= steps; ++i) {
        // Two equal points give 0 steps; the test avoids 0 / 0 and one pixel is set.
        const double t = steps ? double(i) / steps : 0.0;
        s.add(int(std::floor(a.x() + dx * t)), int(std::floor(a.y() + dy * t)));
    }
    return s;
}

PixelShape PixelShape::polyline(const Path &path, int width, int height)
{
    PixelShape s(width, height);
    for (const Path::Subpath &sub : path.subpaths())
        for (size_t i = 1; i < sub.points.size(); ++i)
            s = s | line(sub.points[i - 1], sub.points[i], width, height);
    return s;
}

void PixelShape::add(int x, int y)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        px_[size_t(y) * width_ + x] = 1;
}

bool PixelShape::isEmpty() const { return std::find(px_.begin(), px_.end(), 1) == px_.end(); }

PixelShape PixelShape::rim() const
{
    PixelShape r(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (has(x, y) && (!has(x - 1, y) || !has(x + 1, y) || !has(x, y - 1) || !has(x, y + 1)))
                r.add(x, y);
    return r;
}

PixelShape PixelShape::lowerRim(int rows) const
{
    PixelShape r(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (!has(x, y))
                continue;
            // With rows = 2, a column filled from row 0 to row 9 keeps rows 8 and 9.
            for (int k = 1; k <= rows; ++k)
                if (!has(x, y + k)) {
                    r.add(x, y);
                    break;
                }
        }
    return r;
}

PixelShape PixelShape::operator&(const PixelShape &o) const
{
    PixelShape r(width_, height_);
    for (size_t i = 0; i < px_.size(); ++i)
        r.px_[i] = px_[i] & o.px_[i];
    return r;
}

PixelShape PixelShape::operator-(const PixelShape &o) const
{
    PixelShape r(width_, height_);
    // The ! yields 0 or 1, which keeps the bytes in the form that isEmpty searches for.
    for (size_t i = 0; i < px_.size(); ++i)
        r.px_[i] = px_[i] & !o.px_[i];
    return r;
}

PixelShape PixelShape::operator|(const PixelShape &o) const
{
    PixelShape r(width_, height_);
    for (size_t i = 0; i < px_.size(); ++i)
        r.px_[i] = px_[i] | o.px_[i];
    return r;
}

void PixelShape::paint(Canvas &canvas, QRgb color) const
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (has(x, y))
                canvas.set(x, y, color);
}

} // namespace picgen
