// The generator's own sine, cosine, exponential and logarithm against the C
// library's, over the ranges the pictures and sounds use: the reduction by
// quadrants and powers of two is where a wrong constant would show.

#include "affine.h"
#include "detmath.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace picgen;

namespace {

// Within a few units in the last place of the larger of the two values
// (absolute near zero crossings, where the argument's rounding dominates).
void expectClose(double mine, double libm, double scale, const char *what, double x)
{
    EXPECT_LE(std::fabs(mine - libm), 4 * 0x1p-52 * std::max(scale, std::fabs(libm))) << what << "(" << x << ")";
}

} // namespace

TEST(ElementaryFunctions, SineAndCosineAcrossTheArguments)
{
    std::mt19937 rng(1);
    const struct {
        double range;
        double scale;  // of the rounding of the argument itself
    } ranges[] = {{4.0, 1.0}, {400.0, 1.0}, {1.0e6, 1.0e6}};
    for (const auto &r : ranges) {
        std::uniform_real_distribution<double> arg(-r.range, r.range);
        for (int i = 0; i < 20000; ++i) {
            const double x = arg(rng);
            const double slack = r.scale > 1 ? std::fabs(x) : 1.0;
            expectClose(dm::sin(x), std::sin(x), slack, "sin", x);
            expectClose(dm::cos(x), std::cos(x), slack, "cos", x);
        }
    }
    for (int k = -8; k <= 8; ++k) {  // the quadrants' edges
        const double x = k * dm::kPi / 4;
        expectClose(dm::sin(x), std::sin(x), 1.0, "sin", x);
        expectClose(dm::cos(x), std::cos(x), 1.0, "cos", x);
    }
}

TEST(ElementaryFunctions, ExponentialLogarithmAndPower)
{
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> arg(-700.0, 700.0), positive(1e-6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        const double x = arg(rng), y = positive(rng);
        expectClose(dm::exp(x), std::exp(x), 0, "exp", x);
        expectClose(dm::log(y), std::log(y), 1.0, "log", y);
        EXPECT_NEAR(dm::pow(2.0, x / 700.0) / std::pow(2.0, x / 700.0), 1.0, 1e-15) << x;
    }
    EXPECT_EQ(dm::exp(0.0), 1.0);
    EXPECT_EQ(dm::log(1.0), 0.0);
    EXPECT_EQ(dm::exp(-800.0), 0.0);
    EXPECT_EQ(dm::round(2.5), 3.0);
    EXPECT_EQ(dm::round(-2.5), -3.0);
}

TEST(Affine, TurnsAsQTransformDoesAndInverts)
{
    Affine m;
    m.translate(10, 5);
    m.rotate(90);  // y down: x's axis turns onto y's
    m.scale(2, 3);
    const QPointF p = m.map(QPointF(1, 1));
    EXPECT_NEAR(p.x(), 10 - 3, 1e-12);
    EXPECT_NEAR(p.y(), 5 + 2, 1e-12);
    const QPointF back = m.inverted().map(p);
    EXPECT_NEAR(back.x(), 1, 1e-12);
    EXPECT_NEAR(back.y(), 1, 1e-12);
}
