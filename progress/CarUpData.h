#pragma once
// One upgrade step of one statistic: what the step costs and the value it gives.
#include <cstdint>

#include "progress/CoinDiamond.h"

struct CarUpData {
    CoinDiamond coinDiamond = CoinDiamond::Coin;
    int32_t price = 0;
    float theValue = 0.0f;
};
