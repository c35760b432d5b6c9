/*
 * Cleans each subpath to a list of points in which neighbours differ, then lays overlapping
 * polygons along it. Boxes, bevels and discs go through addPiece, which turns them all one way;
 * the overlaps stay, as the winding rule fills them once. The cleaning must come first, because
 * unitNormal divides by the distance between its two points.
 */
#include "stroke.h"

#include "detmath.h"

#include <algorithm>
#include <cmath>

namespace picgen {
namespace {

double signedArea(const std::vector<QPointF> &pts)
{
    double a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const QPointF &p = pts[i], &q = pts[(i + 1) % pts.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return a / 2;
}

void addPiece(Path &out, std::vector<QPointF> pts)
{
    const double area = signedArea(pts);
    // Pieces with next to no area are dropped, such as the bevel of a straight joint, whose two
    // normals coincide.
    if (std::fabs(area) < 1e-12)
        return;
    // Opposite turns would cancel to winding 0 where pieces overlap and leave a hole, so a piece
    // with negative area is reversed.
    if (area < 0)
        std::reverse(pts.begin(), pts.end());
    out.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
}

void addDisc(Path &out, QPointF c, double r)
{
    // Sides come out about a third of a unit long: r = 1 gives ceil(18.85) = 19 corners.
    const int n = std::clamp(int(std::ceil(2 * dm::kPi * r * 3)), 8, 96);
    std::vector<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * dm::kPi * i / n;
        pts.emplace_back(c.x() + r * dm::cos(a), c.y() + r * dm::sin(a));
    }
    addPiece(out, std::move(pts));
}

QPointF unitNormal(QPointF a, QPointF b)
{
    const double len = dm::hypot(b.x() - a.x(), b.y() - a.y());
    return QPointF(-(b.y() - a.y()) / len, (b.x() - a.x()) / len);
}

} // namespace

Path strokeOutline(const Path &path, double width, Cap cap)
{
    Path out;
    out.setFillRule(FillRule::Winding);
    const double h = width / 2;
    for (const Path::Subpath &s : path.subpaths()) {
        std::vector<QPointF> pts;
        for (const QPointF &p : s.points)
            if (pts.empty() || p != pts.back())
                pts.push_back(p);
        if (s.closed && pts.size() > 1 && pts.back() == pts.front())
            pts.pop_back();
        // A dot has no direction to give a normal, so the cap alone decides its shape, and Flat
        // leaves nothing.
        if (pts.size() == 1) {
            if (cap == Cap::Round)
                addDisc(out, pts[0], h);
            else if (cap == Cap::Square)
                out.addPath([&] {
                    Path box;
                    box.addRect(QRectF(pts[0] - QPointF(h, h), QSizeF(width, width)));
                    return box;
                }());
            continue;
        }
        if (pts.empty())
            continue;
        // Two points enclose nothing, so a closed pair is stroked as one open segment, caps
        // included.
        const bool closed = s.closed && pts.size() > 2;
        const size_t segments = closed ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            QPointF a = pts[i], b = pts[(i + 1) % pts.size()];
            const QPointF n = unitNormal(a, b) * h;
            if (!closed && cap == Cap::Square) {
                const QPointF along(n.y(), -n.x());  // h along the segment
                if (i == 0)
                    a -= along;
                if (i + 1 == segments)
                    b += along;
            }
            addPiece(out, {a + n, b + n, b - n, a - n});
        }
        // Bevels where two segments meet.
        const size_t first = closed ? 0 : 1, last = closed ? pts.size() : pts.size() - 1;
        for (size_t i = first; i < last; ++i) {
            const QPointF prev = pts[(i + pts.size() - 1) % pts.size()], v = pts[i],
                          next = pts[(i + 1) % pts.size()];
            const QPointF n1 = unitNormal(prev, v) * h, n2 = unitNormal(v, next) * h;
            // A bevel on both sides saves asking which way the path turns: one fills the outer
            // gap, the other lies on the inner side, where the boxes already overlap.
            addPiece(out, {v, v + n1, v + n2});
            addPiece(out, {v, v - n1, v - n2});
        }
        if (!closed && cap == Cap::Round) {
            addDisc(out, pts.front(), h);
            addDisc(out, pts.back(), h);
        }
    }
    return out;
}

} // namespace picgen
