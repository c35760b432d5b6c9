/*
 * Draws shapes by turning each into a path and filling it pixel by pixel. Fills and strokes both
 * end in fill, which maps the path to canvas pixels, weighs its coverage by the clip and blends
 * the paint. Transform, clip, pen, brush and edge mode come from the current state, which restore
 * replaces with the last saved one.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>

namespace picgen {

void Painter::restore()
{
    if (saved_.empty())
        return;
    state_ = saved_.back();
    saved_.pop_back();
}

void Painter::setClipPath(const Path &path)
{
    // The clip is stored in canvas pixels, so later changes of the transform don't move it.
    // Intersecting into a new object leaves the old clip as it was for saved states that still
    // hold it; clips can thus only narrow until a restore.
    auto clip = std::make_shared<Coverage>(Coverage::of(path.mapped(state_.transform), canvas_.width(),
                                                        canvas_.height(), state_.edges));
    if (state_.clip)
        clip->intersect(*state_.clip);
    state_.clip = std::move(clip);
}

void Painter::setClipRect(const QRectF &rect)
{
    Path p;
    p.addRect(rect);
    setClipPath(p);
}

void Painter::fill(const Path &path, const Paint &paint)
{
    const Path device = path.mapped(state_.transform);
    const QRectF box = device.boundingRect();
    // Rounded outwards and cut to the canvas: a box from 3.4 to 7.2 gives columns 3 to 8.
    const int x0 = std::max(0, int(std::floor(box.left()))),
              x1 = std::min(canvas_.width() - 1, int(std::ceil(box.right())));
    const int y0 = std::max(0, int(std::floor(box.top()))),
              y1 = std::min(canvas_.height() - 1, int(std::ceil(box.bottom())));
    if (x0 > x1 || y0 > y1)
        return;
    const Coverage cover = Coverage::of(device, canvas_.width(), canvas_.height(), state_.edges);
    // Gradients are given in the coordinates before the transform, so pixel centres are mapped
    // back.
    const Affine toLocal = state_.transform.inverted();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double c = cover.at(x, y);
            if (state_.clip)
                c *= state_.clip->at(x, y);
            if (c <= 0)
                continue;
            const Rgba color = paint.isSolid() ? paint.at(QPointF())
                                                : paint.at(toLocal.map(QPointF(x + 0.5, y + 0.5)));
            canvas_.blend(x, y, color, c);
        }
}

void Painter::drawPath(const Path &path)
{
    if (state_.brush)
        fill(path, *state_.brush);
    // The stroke comes second and covers the fill's edge. Its outline is built before the
    // transform, so scaling also scales the pen width.
    if (state_.pen)
        fill(strokeOutline(path, state_.pen->width, state_.pen->cap), state_.pen->paint);
}

void Painter::drawEllipse(QPointF centre, double rx, double ry)
{
    Path p;
    p.addEllipse(centre, rx, ry);
    drawPath(p);
}

void Painter::drawRect(const QRectF &rect)
{
    Path p;
    p.addRect(rect);
    drawPath(p);
}

void Painter::drawRoundedRect(const QRectF &rect, double rx, double ry)
{
    Path p;
    p.addRoundedRect(rect, rx, ry);
    drawPath(p);
}

void Painter::drawLine(QPointF a, QPointF b)
{
    if (!state_.pen)
        return;
    Path p(a);
    p.lineTo(b);
    fill(strokeOutline(p, state_.pen->width, state_.pen->cap), state_.pen->paint);
}

void Painter::drawPolygon(const QPolygonF &polygon)
{
    Path p;
    p.addPolygon(polygon);
    drawPath(p);
}

void Painter::fillPath(const Path &path, const Paint &paint) { fill(path, paint); }

} // namespace picgen
