/*
 * Turns a point into a premultiplied colour. Paint::at hands the point to its gradient, which
 * reduces it to a number t, and Gradient::colorAt looks t up among the sorted stops.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace picgen {

Rgba premultiplied(const QColor &c)
{
    const double a = c.alpha() / 255.0;
    return {c.red() / 255.0 * a, c.green() / 255.0 * a, c.blue() / 255.0 * a, a};
}

void Gradient::setColorAt(double position, const QColor &color)
{
    // Inserting before the first greater position keeps the stops sorted whatever the order of
    // calls. Equal positions stay in call order, which gives a hard colour change there.
    const auto at = std::find_if(stops_.begin(), stops_.end(),
                                 [&](const auto &s) { return s.first > position; });
    stops_.insert(at, {position, premultiplied(color)});
}

Rgba Gradient::colorAt(double t) const
{
    if (stops_.empty())
        return {};
    if (!(t > stops_.front().first))  // also when t is not a number
        return stops_.front().second;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const auto &[p1, c1] = stops_[i];
        if (t <= p1) {
            const auto &[p0, c0] = stops_[i - 1];
            const double f = p1 > p0 ? (t - p0) / (p1 - p0) : 1.0;
            return {c0.r + (c1.r - c0.r) * f, c0.g + (c1.g - c0.g) * f, c0.b + (c1.b - c0.b) * f,
                    c0.a + (c1.a - c0.a) * f};
        }
    }
    return stops_.back().second;
}

Rgba LinearGradient::at(QPointF p) const
{
    const QPointF d = end_ - start_;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const QPointF q = p - start_;
    // Projects p onto the line from start to end; a line of no length takes the first stop's
    // colour.
    return colorAt(len2 > 0 ? (q.x() * d.x() + q.y() * d.y()) / len2 : 0.0);
}

Rgba RadialGradient::at(QPointF p) const
{
    // The t whose circle, centred between the focal point (t = 0) and the
    // centre (t = 1) with radius t r, passes through p.
    const QPointF d = centre_ - focal_, q = p - focal_;
    // From |q - t d| = t r follows a t² - 2 b t + qq = 0. With the focal point at the centre,
    // radius 10 and p 5 away, a = -100, b = 0 and qq = 25, so t = -50 / -100 = 0.5.
    const double a = d.x() * d.x() + d.y() * d.y() - radius_ * radius_;
    const double b = q.x() * d.x() + q.y() * d.y();
    const double qq = q.x() * q.x() + q.y() * q.y();
    double t;
    // With the focal point on the circle the square term vanishes, leaving a linear equation.
    if (a == 0)
        t = b != 0 ? qq / (2 * b) : 0.0;
    else
        t = (b - std::sqrt(std::max(0.0, b * b - a * qq))) / a;
    return colorAt(t);
}

Rgba Paint::at(QPointF p) const
{
    switch (kind_) {
    case Kind::Solid: return solid_;
    case Kind::Linear: return linear_.at(p);
    case Kind::Radial: return radial_.at(p);
    }
    return solid_;
}

} // namespace picgen
