// Draws paths onto a canvas with a pen and a brush, under a transform and
// a clip, in the manner of QPainter with antialiasing on: a shape is
// filled first, then outlined with the pen centred on its edge. All the
// arithmetic is the generator's own (see coverage.h, stroke.h, paint.h).
#pragma once

#include "canvas.h"
#include "coverage.h"
#include "paint.h"
#include "path.h"
#include "stroke.h"

#include <memory>
#include <optional>
#include <vector>

namespace picgen {

struct Pen {
    Pen(const Paint &paint, double width = 1.0, Cap cap = Cap::Square)
        : paint(paint), width(width), cap(cap)
    {
    }
    Paint paint;
    double width;
    Cap cap;
};

class Painter {
public:
    explicit Painter(Canvas &canvas) : canvas_(canvas) {}

    void setEdges(Edges edges) { state_.edges = edges; }
    void setPen(const Pen &pen) { state_.pen = pen; }
    void setPen(Qt::PenStyle) { state_.pen.reset(); }  // Qt::NoPen
    void setBrush(const Paint &paint) { state_.brush = paint; }
    void setBrush(Qt::BrushStyle) { state_.brush.reset(); }  // Qt::NoBrush

    void save() { saved_.push_back(state_); }
    void restore();
    void translate(double x, double y) { state_.transform.translate(x, y); }
    void translate(QPointF d) { state_.transform.translate(d); }
    void rotate(double degrees) { state_.transform.rotate(degrees); }
    void scale(double sx, double sy) { state_.transform.scale(sx, sy); }
    // Narrows the clip to the path (in the present coordinates).
    void setClipPath(const Path &path);
    void setClipRect(const QRectF &rect);

    void drawPath(const Path &path);
    void drawEllipse(QPointF centre, double rx, double ry);
    void drawRect(const QRectF &rect);
    void drawRoundedRect(const QRectF &rect, double rx, double ry);
    void drawLine(QPointF a, QPointF b);
    void drawPolygon(const QPolygonF &polygon);
    // Fills with a paint of its own, whatever brush and pen are set.
    void fillPath(const Path &path, const Paint &paint);

private:
    struct State {
        Affine transform;
        std::optional<Pen> pen;
        std::optional<Paint> brush;
        std::shared_ptr<const Coverage> clip;
        Edges edges = Edges::Smooth;
    };
    // path and paint in the present coordinates
    void fill(const Path &path, const Paint &paint);

    Canvas &canvas_;
    State state_;
    std::vector<State> saved_;
};

} // namespace picgen
