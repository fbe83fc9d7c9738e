#pragma once
// What a rewarded ad grants once the viewer has earned it.
#include <string>

struct RewardItem {
    std::string Type = "reward";
    double Amount = 1;
};
