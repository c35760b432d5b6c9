/*
 * A path is flattened into a sorted list of non-horizontal edges, and a sweep moves down the
 * picture one sample line at a time. Each line keeps the edges it cuts in an active list, sorts
 * their crossings by x and lets the fill rule pick the stretches that lie inside. Smooth mode adds
 * the stretches up as fractions of a pixel, Hard mode switches whole pixels on.
 */
#include "coverage.h"

#include <algorithm>
#include <cmath>

namespace picgen {
namespace {

constexpr int kSampleRows = 16;

struct Edge {
    double xTop, yTop, yBottom, slope;  // x grows by slope per unit of y
    int winding;                        // +1 going down, -1 going up
};

struct Crossing {
    double x;
    int winding;
};

std::vector<Edge> edgesOf(const Path &path)
{
    std::vector<Edge> edges;
    for (const Path::Subpath &s : path.subpaths()) {
        const size_t n = s.points.size();
        if (n < 2)
            continue;
        for (size_t i = 0; i < n; ++i) {
            // The index wraps, so every subpath is closed by an edge from its last point to its
            // first.
            QPointF a = s.points[i], b = s.points[(i + 1) % n];
            // A horizontal edge has no finite slope and is not needed: the edges that join it
            // supply the crossings.
            if (a.y() == b.y())
                continue;
            int winding = 1;
            if (a.y() > b.y()) {
                std::swap(a, b);
                winding = -1;
            }
            edges.push_back({a.x(), a.y(), b.y(), (b.x() - a.x()) / (b.y() - a.y()), winding});
        }
    }
    // The sweep takes edges in order of yTop and reads its first row from the front one. The other
    // keys give ties a fixed order.
    std::sort(edges.begin(), edges.end(), [](const Edge &l, const Edge &r) {
        if (l.yTop != r.yTop)
            return l.yTop < r.yTop;
        if (l.xTop != r.xTop)
            return l.xTop < r.xTop;
        return l.slope < r.slope;
    });
    return edges;
}

// Adds weight times the covered part of each pixel of [xa, xb) to row.
void addSpan(double *row, int width, double xa, double xb, double weight)
{
    xa = std::max(xa, 0.0);
    xb = std::min(xb, double(width));
    if (xb <= xa)
        return;
    const int ia = int(std::floor(xa)), ib = int(std::floor(xb));
    // With xa 1.25, xb 3.5 and weight 1/16, pixel 1 gets 0.75/16, pixel 2 gets 1/16 and pixel 3
    // gets 0.5/16.
    if (ia == ib) {
        row[ia] += (xb - xa) * weight;
        return;
    }
    row[ia] += (ia + 1 - xa) * weight;
    for (int i = ia + 1; i < ib; ++i)
        row[i] += weight;
    // A span clipped at the right border has ib == width, one past the row.
    if (ib < width)
        row[ib] += (xb - ib) * weight;
}

// Sets the pixels of [xa, xb) whose centres it holds.
void addHardSpan(double *row, int width, double xa, double xb)
{
    // From 1.5 to 3.5 this gives pixels 1 and 2: centre 1.5 is in, centre 3.5 is out, so spans
    // that touch never share a pixel.
    const int first = std::max(0, int(std::ceil(xa - 0.5)));
    const int last = std::min(width - 1, int(std::ceil(xb - 0.5)) - 1);
    for (int i = first; i <= last; ++i)
        row[i] = 1.0;
}

} // namespace

Coverage Coverage::of(const Path &path, int width, int height, Edges mode)
{
    Coverage out(width, height);
    const std::vector<Edge> edges = edgesOf(path);
    if (edges.empty())
        return out;
    const bool winding = path.fillRule() == FillRule::Winding;
    const int rows = mode == Edges::Smooth ? kSampleRows : 1;
    const double weight = 1.0 / rows;

    std::vector<const Edge *> active;
    std::vector<Crossing> crossings;
    size_t next = 0;
    // The edges are sorted by top, so the lowest bottom may belong to any of them.
    double bottom = edges.front().yBottom;
    for (const Edge &e : edges)
        bottom = std::max(bottom, e.yBottom);
    const int firstRow = std::max(0, int(std::floor(edges.front().yTop)));
    const int endRow = std::min(height, int(std::ceil(bottom)) + 1);
    for (int y = firstRow; y < endRow; ++y) {
        double *row = out.px_.data() + size_t(y) * width;
        for (int k = 0; k < rows; ++k) {
            // Hard mode has one line per pixel row, at y + 0.5; Smooth starts at y + 1/32 and
            // steps by 1/16.
            const double sy = y + (k + 0.5) / rows;
            while (next < edges.size() && edges[next].yTop <= sy)
                active.push_back(&edges[next++]);
            // An edge holds the sample lines from its top (included) to its
            // bottom (excluded), so that joined edges count a line once.
            std::erase_if(active, [sy](const Edge *e) { return e->yBottom <= sy; });
            if (active.empty())
                continue;
            crossings.clear();
            for (const Edge *e : active)
                if (e->yTop <= sy)
                    crossings.push_back({e->xTop + (sy - e->yTop) * e->slope, e->winding});
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing &l, const Crossing &r) { return l.x < r.x; });
            int count = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                count += crossings[i].winding;
                // Each winding is +1 or -1, so the low bit of count tells whether an odd number of
                // edges has been crossed, whatever their directions.
                const bool inside = winding ? count != 0 : (count & 1) != 0;
                if (!inside)
                    continue;
                if (mode == Edges::Smooth)
                    addSpan(row, width, crossings[i].x, crossings[i + 1].x, weight);
                else
                    addHardSpan(row, width, crossings[i].x, crossings[i + 1].x);
            }
        }
    }
    // Rounding in the summed widths could carry a full pixel slightly past 1.
    for (double &v : out.px_)
        v = std::min(v, 1.0);
    return out;
}

void Coverage::intersect(const Coverage &other)
{
    for (size_t i = 0; i < px_.size(); ++i)
        px_[i] *= other.px_[i];
}

} // namespace picgen
