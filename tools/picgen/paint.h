// What a shape is filled with: one colour, or a linear or radial gradient
// between colour stops (padded beyond its ends), evaluated at each pixel's
// centre. Colours are premultiplied by their alpha, from 0 to 1.
#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

namespace picgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

Rgba premultiplied(const QColor &c);

class Gradient {
public:
    void setColorAt(double position, const QColor &color);

protected:
    Gradient() = default;
    Rgba colorAt(double t) const;

private:
    std::vector<std::pair<double, Rgba>> stops_;
};

class LinearGradient : public Gradient {
public:
    LinearGradient(QPointF start, QPointF end) : start_(start), end_(end) {}
    LinearGradient(double x1, double y1, double x2, double y2) : start_(x1, y1), end_(x2, y2) {}
    Rgba at(QPointF p) const;

private:
    QPointF start_, end_;
};

// The colour at 0 lies at the focal point, the colour at 1 on the circle.
class RadialGradient : public Gradient {
public:
    RadialGradient(QPointF centre, double radius) : RadialGradient(centre, radius, centre) {}
    RadialGradient(QPointF centre, double radius, QPointF focal)
        : centre_(centre), focal_(focal), radius_(radius)
    {
    }
    Rgba at(QPointF p) const;

private:
    QPointF centre_, focal_;
    double radius_;
};

class Paint {
public:
    Paint(const QColor &color) : kind_(Kind::Solid), solid_(premultiplied(color)) {}
    Paint(Qt::GlobalColor color) : Paint(QColor(color)) {}
    Paint(const LinearGradient &g) : kind_(Kind::Linear), linear_(g) {}
    Paint(const RadialGradient &g) : kind_(Kind::Radial), radial_(g) {}

    // p in the coordinates the paint was given in.
    Rgba at(QPointF p) const;
    bool isSolid() const { return kind_ == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_;
    Rgba solid_;
    LinearGradient linear_{QPointF(), QPointF()};
    RadialGradient radial_{QPointF(), 1.0};
};

} // namespace picgen
