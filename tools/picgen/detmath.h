// Elementary functions built from the four basic operations and the square
// root alone, which IEEE 754 rounds the same way on every machine. The C
// library's sin, exp or pow may pick a code path by CPU (FMA or not) and
// differ in the last bit, which would change a picture or a sound from one
// machine to the next. Accurate to a few units in the last place.
#pragma once

namespace picgen::dm {

inline constexpr double kPi = 3.14159265358979323846;

double sin(double x);
double cos(double x);
double exp(double x);
double log(double x);               // x > 0
double pow(double base, double e);  // base > 0
double hypot(double x, double y);
// Rounds half away from zero, as std::lround does, to a double.
double round(double x);

inline double radians(double degrees) { return degrees * (kPi / 180.0); }

} // namespace picgen::dm
