/*
 * Cuts lines, curves and shapes into subpaths, each a run of points with a closed flag, and
 * measures the result. The pen-like calls extend the last subpath through current(), while the add
 * calls append whole subpaths after it. Each subpath holds at least one point, which the uses of
 * front() and back() rely on. When a subpath is closed, a repeat of its first point at the end is
 * dropped, since the closing edge is implied.
 */
#include "path.h"

#include "detmath.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace picgen {
namespace {

// Segments for a curve whose control polygon is this long: about three to
// the pixel, which keeps the cut far below what antialiasing shows.
int segmentsFor(double controlLength) { return std::clamp(int(std::ceil(controlLength * 3.0)), 2, 400); }

double distance(QPointF a, QPointF b) { return dm::hypot(b.x() - a.x(), b.y() - a.y()); }

// Points on an ellipse arc from angle a0 to a1 (radians), both ends included.
void arcPoints(std::vector<QPointF> &out, QPointF c, double rx, double ry, double a0, double a1)
{
    const double span = std::fabs(a1 - a0);
    // A full circle of radius 10 gives 62.83 * 3, so 189 pieces and 190 points; the floor of 2
    // keeps tiny arcs from collapsing.
    const int n = std::clamp(int(std::ceil(span * std::max(rx, ry) * 3.0)), 2, 600);
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        out.emplace_back(c.x() + rx * dm::cos(a), c.y() + ry * dm::sin(a));
    }
}

} // namespace

Path::Subpath &Path::current()
{
    // Drawing on after a close starts a new subpath at the closed one's first point; an empty path
    // starts at the origin.
    if (subpaths_.empty() || subpaths_.back().closed)
        moveTo(currentPoint());
    return subpaths_.back();
}

QPointF Path::currentPoint() const
{
    if (subpaths_.empty())
        return {};
    const Subpath &s = subpaths_.back();
    return s.closed ? s.points.front() : s.points.back();
}

void Path::moveTo(QPointF p)
{
    if (!subpaths_.empty() && !subpaths_.back().closed && subpaths_.back().points.size() == 1)
        subpaths_.back().points.front() = p;  // a move right after a move
    else
        subpaths_.push_back({{p}, false});
}

void Path::lineTo(QPointF p) { current().points.push_back(p); }

void Path::quadTo(QPointF c, QPointF e)
{
    Subpath &s = current();
    // Copied, not referenced, because push_back may move the points. The loop starts at 1 as this
    // point is already stored, and at i == n the weights are 0, 0 and 1, so the curve ends on e
    // itself.
    const QPointF a = s.points.back();
    const int n = segmentsFor(distance(a, c) + distance(c, e));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1.0 - t;
        s.points.push_back(a * (u * u) + c * (2.0 * u * t) + e * (t * t));
    }
}

void Path::cubicTo(QPointF c1, QPointF c2, QPointF e)
{
    Subpath &s = current();
    const QPointF a = s.points.back();
    const int n = segmentsFor(distance(a, c1) + distance(c1, c2) + distance(c2, e));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1.0 - t;
        s.points.push_back(a * (u * u * u) + c1 * (3.0 * u * u * t) + c2 * (3.0 * u * t * t) +
                           e * (t * t * t));
    }
}

void Path::closeSubpath()
{
    if (subpaths_.empty())
        return;
    Subpath &s = subpaths_.back();
    if (s.points.size() > 1 && s.points.back() == s.points.front())
        s.points.pop_back();
    s.closed = true;
}

void Path::addEllipse(QPointF c, double rx, double ry)
{
    Subpath s;
    arcPoints(s.points, c, rx, ry, 0.0, 2.0 * dm::kPi);
    s.points.pop_back();  // the start again
    s.closed = true;
    subpaths_.push_back(std::move(s));
}

void Path::addRect(const QRectF &r)
{
    subpaths_.push_back({{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, true});
}

void Path::addRoundedRect(const QRectF &r, double rx, double ry)
{
    // Radii stop at half the side, so the corner arcs never overlap: a 20 x 10 rectangle with
    // radii 8 and 8 gets 8 and 5. The straight sides come from joining one arc's end to the next
    // one's start.
    rx = std::min(rx, r.width() / 2);
    ry = std::min(ry, r.height() / 2);
    const double h = dm::kPi / 2;
    Subpath s;
    arcPoints(s.points, QPointF(r.right() - rx, r.top() + ry), rx, ry, -h, 0.0);
    arcPoints(s.points, QPointF(r.right() - rx, r.bottom() - ry), rx, ry, 0.0, h);
    arcPoints(s.points, QPointF(r.left() + rx, r.bottom() - ry), rx, ry, h, 2 * h);
    arcPoints(s.points, QPointF(r.left() + rx, r.top() + ry), rx, ry, 2 * h, 3 * h);
    s.closed = true;
    subpaths_.push_back(std::move(s));
}

void Path::addPolygon(const QPolygonF &polygon)
{
    if (polygon.isEmpty())
        return;
    Subpath s{{polygon.begin(), polygon.end()}, true};
    if (s.points.size() > 1 && s.points.back() == s.points.front())
        s.points.pop_back();
    subpaths_.push_back(std::move(s));
}

void Path::addPath(const Path &other)
{
    // Only the subpaths are taken; this path keeps its own fill rule.
    subpaths_.insert(subpaths_.end(), other.subpaths_.begin(), other.subpaths_.end());
}

Path Path::translated(double dx, double dy) const
{
    Path out = *this;
    for (Subpath &s : out.subpaths_)
        for (QPointF &p : s.points)
            p += QPointF(dx, dy);
    return out;
}

Path Path::mapped(const Affine &map) const
{
    // Curves are not cut again: the number of pieces stays as it was when they were added, however
    // much the map enlarges them.
    Path out = *this;
    for (Subpath &s : out.subpaths_)
        for (QPointF &p : s.points)
            p = map.map(p);
    return out;
}

QRectF Path::boundingRect() const
{
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Subpath &s : subpaths_)
        for (const QPointF &p : s.points) {
            // Seeding from the first point keeps the origin out of the box; a path without points
            // gives an empty rectangle at the origin.
            if (!any) {
                x0 = x1 = p.x();
                y0 = y1 = p.y();
                any = true;
            }
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

QPointF Path::pointAtPercent(double t) const
{
    double total = 0;
    for (const Subpath &s : subpaths_)
        for (size_t i = 1; i < s.points.size(); ++i)
            total += distance(s.points[i - 1], s.points[i]);
    double left = std::clamp(t, 0.0, 1.0) * total;
    for (const Subpath &s : subpaths_)
        for (size_t i = 1; i < s.points.size(); ++i) {
            const double d = distance(s.points[i - 1], s.points[i]);
            // Walks the pieces, using up the length left. With two pieces of 10 and t = 0.75, left
            // is 15, then 5, giving the middle of the second. The test d > 0 avoids dividing by
            // zero on repeated points.
            if (d > 0 && left <= d)
                return s.points[i - 1] + (s.points[i] - s.points[i - 1]) * (left / d);
            left -= d;
        }
    return currentPoint();
}

double Path::topWithin(double x0, double x1) const
{
    // The top of the area inside a strip lies on a corner of the outline
    // within the strip or where the outline crosses one of its sides.
    double top = 1e9;
    for (const Subpath &s : subpaths_) {
        const size_t n = s.points.size();
        for (size_t i = 0; i < n; ++i) {
            // The index wraps, so an open subpath is measured as if closed.
            const QPointF a = s.points[i], b = s.points[(i + 1) % n];
            if (a.x() >= x0 && a.x() <= x1)
                top = std::min(top, a.y());
            for (double x : {x0, x1})
                if ((a.x() - x) * (b.x() - x) < 0)
                    top = std::min(top, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
        }
    }
    return top;
}

Path Path::fromQt(const QPainterPath &qt)
{
    Path out;
    out.fillRule_ = qt.fillRule() == Qt::WindingFill ? FillRule::Winding : FillRule::OddEven;
    for (int i = 0; i < qt.elementCount(); ++i) {
        const QPainterPath::Element e = qt.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Qt paths carry no closed flag, so each subpath is checked for a return to its start
            // before the next begins, and the last one after the loop.
            out.closeSubpathIfReturned();
            out.moveTo(QPointF(e));
            break;
        case QPainterPath::LineToElement:
            out.lineTo(QPointF(e));
            break;
        case QPainterPath::CurveToElement:
            // A Qt curve takes three elements: this one is the first control point, the next two
            // are the second control point and the end, hence the skip by 2.
            out.cubicTo(QPointF(e), QPointF(qt.elementAt(i + 1)), QPointF(qt.elementAt(i + 2)));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    out.closeSubpathIfReturned();
    return out;
}

void Path::closeSubpathIfReturned()
{
    // With more than two points required, a line of no length stays open.
    if (!subpaths_.empty() && subpaths_.back().points.size() > 2 &&
        subpaths_.back().points.back() == subpaths_.back().points.front())
        closeSubpath();
}

} // namespace picgen
