/*
 * Each operation is written as a small map that premultiply folds in ahead of the existing one, so
 * the last call made is the first to act on a point. The calls return the object and can be
 * chained.
 */
#include "affine.h"

#include "detmath.h"


namespace picgen {

void Affine::premultiply(double a11, double a12, double a21, double a22, double adx, double ady)
{
    // The new map first applies a, then the old one.
    const double n11 = a11 * m11_ + a12 * m21_;
    const double n12 = a11 * m12_ + a12 * m22_;
    const double n21 = a21 * m11_ + a22 * m21_;
    const double n22 = a21 * m12_ + a22 * m22_;
    // The new shift goes through the old map: after scale(2, 2), translate(3, 0) adds 3 * 2 and
    // gives dx 6.
    const double ndx = adx * m11_ + ady * m21_ + dx_;
    const double ndy = adx * m12_ + ady * m22_ + dy_;
    m11_ = n11;
    m12_ = n12;
    m21_ = n21;
    m22_ = n22;
    dx_ = ndx;
    dy_ = ndy;
}

Affine &Affine::translate(double x, double y)
{
    premultiply(1, 0, 0, 1, x, y);
    return *this;
}

Affine &Affine::scale(double sx, double sy)
{
    premultiply(sx, 0, 0, sy, 0, 0);
    return *this;
}

Affine &Affine::rotate(double degrees)
{
    const double a = dm::radians(degrees);
    const double s = dm::sin(a), c = dm::cos(a);
    premultiply(c, s, -s, c, 0, 0);
    return *this;
}

Affine &Affine::shear(double sh, double sv)
{
    premultiply(1, sv, sh, 1, 0, 0);
    return *this;
}

Affine Affine::inverted() const
{
    // The determinant must not be zero. Scale 2 with dx 6 gives det 4 and an inverted dx of -2 * 6
    // / 4 = -3.
    const double det = m11_ * m22_ - m12_ * m21_;
    Affine inv;
    inv.m11_ = m22_ / det;
    inv.m12_ = -m12_ / det;
    inv.m21_ = -m21_ / det;
    inv.m22_ = m11_ / det;
    inv.dx_ = (m21_ * dy_ - m22_ * dx_) / det;
    inv.dy_ = (m12_ * dx_ - m11_ * dy_) / det;
    return inv;
}

bool Affine::isIdentity() const
{
    return m11_ == 1 && m12_ == 0 && m21_ == 0 && m22_ == 1 && dx_ == 0 && dy_ == 0;
}

} // namespace picgen
