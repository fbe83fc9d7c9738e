#pragma once
// The figures of one game over and the coins they earn, fixed when the crash happens.
// Every coin figure drops its fraction: 0.999 km earns 99, 9.99 s at high speed 90.
#include <cstdint>

#include "progress/ModeType.h"

class OverArgs {
public:
    OverArgs() = default;
    OverArgs(::ModeType modeType, int32_t score, float distance, int32_t miss, float highSpeedTime,
             float errorRoadTime);

    ::ModeType modeType = ::ModeType::One;
    int32_t score = 0;
    int32_t scoreCoins = 0;
    float distance = 0;   // km
    int32_t distanceCoins = 0;
    int32_t miss = 0;
    int32_t missCoins = 0;
    float highSpeedTime = 0;   // s
    int32_t highSppedTimeCoins = 0;
    float errorRoadTime = 0;   // s, mode Two only
    int32_t errorRoadTimeCoins = 0;
    int32_t totalCoins = 0;

    // Set by the run after construction: at most one extra offer follows the results.
    bool showRate = false;
    bool showCar3 = false;
    bool showCar7 = false;
};
