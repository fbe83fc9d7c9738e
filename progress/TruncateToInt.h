#pragma once
// Where a float figure becomes an int32 (sheet numbers, the run's score and coins) the
// fraction is dropped; values beyond the int32 range (a typo in a sheet, a very long run)
// saturate at the range's ends instead of wrapping or being undefined.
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

// int32 counters and sums that stop at the range's ends instead of overflowing.
inline int32_t SaturatingAdd(int32_t a, int32_t b) { return TruncateToInt(static_cast<double>(a) + b); }
inline int32_t SaturatingMul(int32_t a, int32_t b) { return TruncateToInt(static_cast<double>(a) * b); }
