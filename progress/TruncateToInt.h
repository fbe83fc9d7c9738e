#pragma once
// Sheet numbers are floats that the game reads as integers by dropping the fraction.
// Values beyond the int32 range (a typo in a sheet) saturate instead of being undefined.
#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (value <= lo) return std::numeric_limits<int32_t>::min();
    if (value >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);   // truncates toward zero
}
