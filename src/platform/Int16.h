#pragma once

#include <cstdint>
#include <optional>

namespace qelmora::platform {

// Positions, steps and counters are 16-bit signed; flags are 16-bit values
// with True = -1 and False = 0.
using Int16 = std::int16_t;
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

constexpr Flag toFlag(bool value) { return value ? kTrue : kFalse; }

// A 16-bit addition that reports an overflow instead of wrapping.
constexpr std::optional<Int16> checkedAdd(Int16 a, Int16 b)
{
    const int sum = int{a} + int{b};
    if (sum < INT16_MIN || sum > INT16_MAX)
        return std::nullopt;
    return static_cast<Int16>(sum);
}

// Rounds to the nearest integer with halves going to the even neighbour,
// as the conversion of a floating-point value into a 16-bit integer does.
// Values outside the 16-bit range give nothing.
std::optional<Int16> roundHalfEvenToInt16(double value);

} // namespace qelmora::platform
