#pragma once
// The currency of one upgrade step.
#include <cstdint>
#include <string_view>

enum class CoinDiamond : int32_t {
    Coin = 0,
    Diamond = 1,
};

// "Coin", "Diamond"; any other value gives "".
std::string_view ToString(CoinDiamond value);
