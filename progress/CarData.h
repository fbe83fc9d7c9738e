#pragma once
// A car's name and how it unlocks, as the car sheet gives them.
#include <string>

#include "progress/UnLockType.h"

struct CarData {
    std::string carName;
    UnLockType unLockType = UnLockType::Coin;
    float price = 0.0f;   // coins, or advertisements to watch for an Ads car
};
