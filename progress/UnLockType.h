#pragma once
// How a locked car or map opens. Sheets may also carry the number 2, which the catalogue
// reads as "a 20000-coin car" or "a map open from the start"; the value is kept as read,
// so compare against Coin and Ads rather than assuming those are the only values.
#include <cstdint>
#include <string_view>

enum class UnLockType : int32_t {
    Coin = 0,   // bought with coins
    Ads = 1,    // opened by watching rewarded advertisements
};

// "Coin", "Ads"; any other value gives "".
std::string_view ToString(UnLockType value);
