/*
 * Checks how frame time turns into game time, real time and fixed steps. A counting component
 * records the fixed updates while a driver feeds frames at a chosen rate, or a test passes one
 * frame length in nanoseconds straight to the engine. Time scale and the cap on slow frames affect
 * game time only, so the tests read both clocks to tell them apart.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {
class StepCounter : public Behaviour {
public:
    int fixed = 0;
    float fixedDt = 0;
    std::function<void()> onFixed;
    void FixedUpdate() override {
        ++fixed;
        fixedDt = Time::deltaTime();
        if (onFixed) onFixed();
    }
};

struct StepCase {
    int fps;
    float scale;
    int expectedStepsPerSecond;
};

class FixedStepTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, FiftyStepsPerGameSecondAtAnyFrameRate) {
    const StepCase c = GetParam();
    HeadlessDriver d(c.fps);
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::timeScale(c.scale);
    d.RunFor(2.0);
    // One step of slack covers rounding at the end of the run: 2 s at scale 0.5 should give 50
    // steps, and 49 or 51 also pass.
    EXPECT_NEAR(counter->fixed, 2 * c.expectedStepsPerSecond, 1);
    // At scale 0 no step runs and fixedDt keeps its initial 0, so there is nothing to compare.
    if (counter->fixed > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDt, 0.02f);   // dt inside a step is the step
    }
    EXPECT_NEAR(Time::time(), 2.0f * c.scale, 1e-3f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-3f);   // real time ignores the scale
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndScales, FixedStepTest,
                         ::testing::Values(StepCase{30, 1, 50}, StepCase{60, 1, 50}, StepCase{144, 1, 50},
                                           StepCase{30, 0.5f, 25}, StepCase{60, 0.5f, 25}, StepCase{144, 0.5f, 25},
                                           StepCase{30, 0, 0}, StepCase{60, 0, 0}, StepCase{144, 0, 0}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // scale is written as a whole percentage: 0.5 at 30 fps gives
                             // "30fps_x50".
                             return std::to_string(info.param.fps) + "fps_x" +
                                    std::to_string(static_cast<int>(info.param.scale * 100));
                         });

TEST_F(EngineTest, SlowFrameIsCappedForGameTimeButNotForRealTime) {
    Engine::Get().Frame(2'000'000'000);   // a two-second hitch
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-4f);
    EXPECT_NEAR(Time::time(), 1.0f / 3.0f, 1e-4f);
}

TEST_F(EngineTest, StepsAlreadyDueStillRunWhenAStepFreezesTime) {
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    counter->onFixed = [] { Time::timeScale(0); };
    driver.Step();
    Engine::Get().Frame(100'000'000);   // 0.1 s: five steps due
    // The earlier 60 fps frame left about 0.0167 s; with 0.1 s more that is 0.1167 s, or five
    // steps of 0.02 s. The first step sets the scale to 0, yet the other four still run.
    EXPECT_EQ(counter->fixed, 5);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    driver.Step(10);
    EXPECT_EQ(counter->fixed, 5);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(EngineTest, VirtualClockDoesNotDriftOverLongRuns) {
    HeadlessDriver d(144);
    d.RunFor(600.0);   // ten minutes at a frame rate that does not divide a second
    // A 144 fps frame is 6,944,444.4 ns. Dropping the fraction on each of the 86,400 frames would
    // lose about 38 microseconds, far more than this comparison allows.
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 600.0);
}
}  // namespace
