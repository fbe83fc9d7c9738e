// The coins a game over earns from the run's figures.
#include <gtest/gtest.h>

#include <limits>

#include "screens/run/OverArgs.h"

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Fields are filled by position. The inputs have miss last, while the OverArgs constructor takes
// it before the two times, so keep the orders apart when adding a case.
struct CoinCase {
    const char* name;
    int32_t score;
    float distance, highSpeedTime, errorRoadTime;
    int32_t miss;
    int32_t scoreCoins, distanceCoins, missCoins, highSpeedCoins, errorRoadCoins, total;
};

class OverArgsCoins : public ::testing::TestWithParam<CoinCase> {};

// Distance is multiplied by 100 before its fraction is dropped, so 0.999 gives 99. Times drop
// theirs first, so 9.99 seconds give 9 × 10 = 90, not 99.
TEST_P(OverArgsCoins, EachFigureDropsItsFractionAndTheTotalSumsThem) {
    const CoinCase& c = GetParam();
    OverArgs oa(ModeType::Two, c.score, c.distance, c.miss, c.highSpeedTime, c.errorRoadTime);
    EXPECT_EQ(oa.scoreCoins, c.scoreCoins);
    EXPECT_EQ(oa.distanceCoins, c.distanceCoins);
    EXPECT_EQ(oa.missCoins, c.missCoins);
    EXPECT_EQ(oa.highSppedTimeCoins, c.highSpeedCoins);
    EXPECT_EQ(oa.errorRoadTimeCoins, c.errorRoadCoins);
    EXPECT_EQ(oa.totalCoins, c.total);
    EXPECT_FALSE(oa.showRate || oa.showCar3 || oa.showCar7) << "the run sets the offers afterwards";
}

// In Example, 12345 / 100 gives 123, 3.456 × 100 gives 345, 7 × 20 gives 140 and 12 × 10 gives
// 120, together 728. The case names become test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Runs, OverArgsCoins,
    ::testing::Values(CoinCase{"Example", 12345, 3.456f, 12.9f, 0, 7, 123, 345, 140, 120, 0, 728},
                      CoinCase{"JustUnderOneKm", 0, 0.999f, 0, 0, 0, 0, 99, 0, 0, 0, 99},
                      CoinCase{"JustUnderTenSeconds", 0, 0, 9.99f, 0, 0, 0, 0, 0, 90, 0, 90},
                      CoinCase{"ScoreBelowAHundred", 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      CoinCase{"WrongWayFiveASecond", 200, 0, 0, 7.9f, 0, 2, 0, 0, 0, 35, 37},
                      CoinCase{"NothingDone", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      // Figures past the int32 range stop at its end, the total too.
                      CoinCase{"EndlessRun", kMax, 3e7f, 3e9f, 0, kMax, kMax / 100, kMax, kMax, kMax, 0, kMax}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
