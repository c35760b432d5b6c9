// A plane affine map, x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy, in
// the order of QTransform's operations: each call acts on the coordinates
// before the map that is there already. Rotations use the generator's own
// sine and cosine, so that a turned shape lands on the same pixels on
// every machine.
#pragma once

#include <QPointF>

namespace picgen {

class Affine {
public:
    Affine() = default;

    Affine &translate(double x, double y);
    Affine &translate(QPointF d) { return translate(d.x(), d.y()); }
    Affine &scale(double sx, double sy);
    Affine &rotate(double degrees);
    Affine &shear(double sh, double sv);

    QPointF map(QPointF p) const
    {
        return {m11_ * p.x() + m21_ * p.y() + dx_, m12_ * p.x() + m22_ * p.y() + dy_};
    }
    Affine inverted() const;
    bool isIdentity() const;

private:
    // this = m * this, with m acting first
    void premultiply(double a11, double a12, double a21, double a22, double adx, double ady);

    double m11_ = 1, m12_ = 0, m21_ = 0, m22_ = 1, dx_ = 0, dy_ = 0;
};

} // namespace picgen
