#include "platform/Int16.h"

#include <cfenv>
#include <cmath>

namespace qelmora::platform {

std::optional<Int16> roundHalfEvenToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // std::nearbyint honours the rounding mode, which is to-nearest-even by
    // default; round the halves explicitly so the result never depends on it.
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double rounded = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    if (rounded < INT16_MIN || rounded > INT16_MAX)
        return std::nullopt;
    return static_cast<Int16>(rounded);
}

} // namespace qelmora::platform
