// A long unattended run through the headless runner itself: thirty minutes of game time in
// the mode without crashes, driven by the autopilot. Whatever a run creates as it goes
// (pooled cars, one-shot sounds, skid marks, pickups) must be recycled: after the first
// minute the engine holds no more live objects than it did during it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SimRunner.h"
#include "platform/core/Engine.h"

namespace {
constexpr double kMinutes = 30;
constexpr double kSettled = 60;   // seconds in which the run builds up what it keeps
}  // namespace

TEST(Soak, ThirtyMinutesOfAutopilotHoldsItsLiveObjects) {
    SimOptions o;
    o.mode = "No";
    o.driver = "autopilot";
    o.seconds = kMinutes * 60;
    o.seed = 11;
    SimRunner runner(o);
    size_t firstMinute = 0, afterwards = 0;
    double peakAt = 0;
    runner.onRunFrame = [&](double t) {
        const size_t live = Engine::Get().liveObjectCount();
        if (t < kSettled) {
            firstMinute = std::max(firstMinute, live);
        } else if (live > afterwards) {
            afterwards = live;
            peakAt = t;
        }
    };
    testing::internal::CaptureStdout();
    const int code = runner.Run();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;

    const nlohmann::json run = nlohmann::json::parse(out);
    EXPECT_FALSE(run["crashed"].get<bool>());
    EXPECT_GT(run["miss"].get<int>(), 0);
    EXPECT_GT(run["distance_km"].get<double>(), 10.0);
    RecordProperty("live_objects_first_minute", static_cast<int>(firstMinute));
    RecordProperty("live_objects_afterwards", static_cast<int>(afterwards));
    ASSERT_GT(firstMinute, 0u);
    EXPECT_LE(afterwards, firstMinute) << "live objects grew to " << afterwards << " at " << peakAt << " s";
}
