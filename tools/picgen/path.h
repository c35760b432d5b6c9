// An outline made of straight pieces: curves, ellipses and rounded corners
// are cut into short segments as they are added, the same way on every
// machine. It offers the few path operations the pictures need.
#pragma once

#include "affine.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

class QPainterPath;

namespace picgen {

enum class FillRule { OddEven, Winding };

class Path {
public:
    struct Subpath {
        std::vector<QPointF> points;
        bool closed = false;
    };

    Path() = default;
    explicit Path(QPointF start) { moveTo(start); }

    void moveTo(QPointF p);
    void moveTo(double x, double y) { moveTo(QPointF(x, y)); }
    void lineTo(QPointF p);
    void lineTo(double x, double y) { lineTo(QPointF(x, y)); }
    void quadTo(QPointF control, QPointF end);
    void quadTo(double cx, double cy, double x, double y) { quadTo(QPointF(cx, cy), QPointF(x, y)); }
    void cubicTo(QPointF c1, QPointF c2, QPointF end);
    void cubicTo(double x1, double y1, double x2, double y2, double x, double y)
    {
        cubicTo(QPointF(x1, y1), QPointF(x2, y2), QPointF(x, y));
    }
    void closeSubpath();

    void addEllipse(QPointF centre, double rx, double ry);
    void addRect(const QRectF &rect);
    void addRoundedRect(const QRectF &rect, double rx, double ry);
    void addPolygon(const QPolygonF &polygon);
    void addPath(const Path &other);

    Path translated(double dx, double dy) const;
    Path translated(QPointF d) const { return translated(d.x(), d.y()); }
    Path mapped(const Affine &map) const;

    FillRule fillRule() const { return fillRule_; }
    void setFillRule(FillRule rule) { fillRule_ = rule; }
    const std::vector<Subpath> &subpaths() const { return subpaths_; }
    bool isEmpty() const { return subpaths_.empty(); }

    QRectF boundingRect() const;
    // The point at the share t (0..1) of the path's whole length.
    QPointF pointAtPercent(double t) const;
    // The topmost y of the filled area within the columns x0..x1, or a
    // large number when it does not reach them.
    double topWithin(double x0, double x1) const;

    // The outline of a glyph run or any other Qt path, its fill rule kept.
    static Path fromQt(const QPainterPath &path);

private:
    Subpath &current();
    void closeSubpathIfReturned();
    QPointF currentPoint() const;

    std::vector<Subpath> subpaths_;
    FillRule fillRule_ = FillRule::OddEven;
};

} // namespace picgen
