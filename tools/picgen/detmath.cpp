#include "detmath.h"

#include <array>
#include <cmath>

namespace picgen::dm {
namespace {

// pi/2 in three parts; the first two have 33 significant bits, so that
// k times either is exact for the quadrant numbers k that occur here.
constexpr double kPio2Hi = 0x1.921fb544p+0;
constexpr double kPio2Mid = 0x1.0b4611a6p-34;
constexpr double kPio2Lo = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// ln 2 in two parts, the first with 32 significant bits.
constexpr double kLn2Hi = 0x1.62e42feep-1;
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;

constexpr double factorial(int n) { return n <= 1 ? 1.0 : n * factorial(n - 1); }

// Taylor coefficients, worked out by the compiler: kSin[i] for x^(2i + 3),
// kCos[i] for x^(2i + 4), kExp[i] for x^(i + 2), kAtanh[i] for s^(2i + 3).
template <int N, typename F>
constexpr std::array<double, N> table(F f)
{
    std::array<double, N> t{};
    for (int i = 0; i < N; ++i)
        t[i] = f(i);
    return t;
}
constexpr auto kSin = table<9>([](int i) { return (i % 2 ? 1.0 : -1.0) / factorial(2 * i + 3); });
constexpr auto kCos = table<9>([](int i) { return (i % 2 ? -1.0 : 1.0) / factorial(2 * i + 4); });
constexpr auto kExp = table<14>([](int i) { return 1.0 / factorial(i + 2); });
constexpr auto kAtanh = table<11>([](int i) { return 1.0 / (2 * i + 3); });

template <size_t N>
double horner(const std::array<double, N> &c, double x)
{
    double v = c[N - 1];
    for (size_t i = N - 1; i-- > 0;)
        v = v * x + c[i];
    return v;
}

// Taylor series on |r| <= pi/4; the first omitted term is below 1e-22.
double kernelSin(double r)
{
    const double r2 = r * r;
    return r + r * r2 * horner(kSin, r2);
}

double kernelCos(double r)
{
    const double r2 = r * r;
    return 1.0 - 0.5 * r2 + r2 * r2 * horner(kCos, r2);
}

// x = k pi/2 + r with |r| <= pi/4 (a little more for huge x, still exact
// in the sense of being the same everywhere); returns k mod 4.
int reduce(double x, double &r)
{
    double k = std::floor(x * kTwoOverPi + 0.5);
    if (std::fabs(k) > 0x1p20) {
        // Far beyond anything drawn or played: reduce by a rounded 2 pi.
        x = std::fmod(x, 2.0 * kPi);
        k = std::floor(x * kTwoOverPi + 0.5);
    }
    r = ((x - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
    const long q = static_cast<long>(k) % 4;
    return static_cast<int>(q < 0 ? q + 4 : q);
}

} // namespace

double sin(double x)
{
    double r = 0.0;
    switch (reduce(x, r)) {
    case 0: return kernelSin(r);
    case 1: return kernelCos(r);
    case 2: return -kernelSin(r);
    default: return -kernelCos(r);
    }
}

double cos(double x)
{
    double r = 0.0;
    switch (reduce(x, r)) {
    case 0: return kernelCos(r);
    case 1: return -kernelSin(r);
    case 2: return -kernelCos(r);
    default: return kernelSin(r);
    }
}

double exp(double x)
{
    if (x > 709.0)
        return HUGE_VAL;
    if (x < -745.0)
        return 0.0;
    const double k = std::floor(x / (kLn2Hi + kLn2Lo) + 0.5);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;  // |r| <= ln 2 / 2
    const double e = 1.0 + r + r * r * horner(kExp, r);
    return std::ldexp(e, static_cast<int>(k));
}

double log(double x)
{
    int e = 0;
    double m = std::frexp(x, &e);  // x = m 2^e, m in [0.5, 1)
    if (m < 0x1.6a09e667f3bcdp-1) {  // sqrt(1/2)
        m *= 2.0;
        --e;
    }
    // log m = 2 atanh(s), |s| <= 0.172; the first omitted term is below 1e-19.
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    const double logM = 2.0 * (s + s * s2 * horner(kAtanh, s2));
    return (e * kLn2Hi + logM) + e * kLn2Lo;
}

double pow(double base, double e) { return exp(e * log(base)); }

double hypot(double x, double y) { return std::sqrt(x * x + y * y); }

double round(double x) { return x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5); }

} // namespace picgen::dm
