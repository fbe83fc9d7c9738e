// Every map in every mode boots like a launch and plays ten seconds of traffic cleanly.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "run/GameController.h"
#include "run/GameMgr.h"
#include "scenes/run/RunScenes.h"
#include "tests/scenes/SceneTest.h"

namespace {
class MapAndModeTest : public SceneTest, public ::testing::WithParamInterface<std::tuple<int32_t, ::ModeType>> {};

TEST_P(MapAndModeTest, BootsAndPlaysTenSecondsWithoutErrors) {
    const auto [map, mode] = GetParam();
    LogCapture log;
    Boot(map, mode, true, 7);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayUntilStarted());
    HoldGas(true);
    auto run = Run();
    // Ten seconds of the run, or less when it crashes into the traffic.
    PlayUntil([&] { return Time::time() - run->starTime >= 10.0f || GameMgr::Instance->over; }, 30.0);
    const bool over = GameMgr::Instance->over;
    EXPECT_TRUE(over || Time::time() - run->starTime >= 10.0f);
    EXPECT_GT(run->distance, 0.1f);
    if (mode == ::ModeType::No) {
        EXPECT_FALSE(over);   // mode No never crashes
    }
    if (mode == ::ModeType::Timer && !over) {
        EXPECT_LE(run->time, GameController::kTimerStart - 9);   // the clock ran
    }
    if (over) PlayFor(6.0);   // through the game-over screen's pages
    std::string errors;
    for (const auto& line : log.lines)
        if (line.type == LogType::Error) errors += line.message + "\n";
    EXPECT_EQ(ErrorCount(log), 0) << errors;
}

std::string Name(const ::testing::TestParamInfo<std::tuple<int32_t, ::ModeType>>& info) {
    return RunScenes::Name(std::get<0>(info.param)) + std::string(ToString(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Runs, MapAndModeTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3),
                                            ::testing::Values(::ModeType::One, ::ModeType::Two, ::ModeType::Timer,
                                                              ::ModeType::No)),
                         Name);
}  // namespace
