#pragma once
// One row of the car sheet. A car's rows, in sheet order, are its upgrade levels 0, 1, …
// Each statistic is a triple: [0] currency (CoinDiamond), [1] price of the step, [2] value.
#include <array>
#include <cstdint>
#include <string>

struct CarInfoConfigSheet {
    int32_t objid = 0;   // row number in the sheet editor; not read by the game
    int32_t carid = 0;
    std::string carname;                  // read from the car's first row
    std::array<float, 2> price{};         // first row only: [0] UnLockType, [1] unlock price
    std::array<float, 3> carMaxSpeed{};   // top speed, km/h
    std::array<float, 3> carAcc{};        // base acceleration, m/s²
    std::array<int32_t, 3> carBrake{};    // braking deceleration, m/s²
    std::array<float, 3> carNos{};        // boost fuel, seconds of boost
};
