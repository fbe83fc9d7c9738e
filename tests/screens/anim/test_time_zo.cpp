#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "screens/anim/TimeZO.h"
#include "tests/screens/ScreensTest.h"

namespace {

// Reads the real frame time in its Update, as the real-time animations do.
class FrameTimeReader : public MonoBehaviour {
public:
    std::vector<float> seen;
    int ExecutionOrder() const override { return -1000; }   // eager, yet still after the clock
    void Update() override { seen.push_back(TimeZO::DeltaTime()); }
};

using TimeZOTest = ScreensTest;

TEST_F(TimeZOTest, ReportsTheRealFrameTimeAlsoWhileTheRunIsFrozen) {
    GameObject::Create("TimeZO")->AddComponent<TimeZO>();
    driver.Step();
    Time::timeScale(0);
    driver.Step(3);
    EXPECT_FLOAT_EQ(TimeZO::DeltaTime(), 1 / 60.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(TimeZOTest, ANewClockFirstReportsTheWholeTimeSinceStartAndRunsBeforeEveryReader) {
    driver.RunFor(2.0);   // a scene without a clock
    // The reader exists first, so in creation order it would run first.
    auto* reader = GameObject::Create("Countdown")->AddComponent<FrameTimeReader>();
    auto* clock = GameObject::Create("TimeZO")->AddComponent<TimeZO>();
    EXPECT_EQ(clock->lastTime, 0.0f);

    driver.Step(2);
    ASSERT_EQ(reader->seen.size(), 2u);
    EXPECT_NEAR(reader->seen[0], 2.0f + 1 / 60.0f, 1e-4f) << "the reader saw this frame's value";
    EXPECT_NEAR(reader->seen[1], 1 / 60.0f, 1e-4f);
    EXPECT_NEAR(clock->lastTime, Time::realtimeSinceStartup(), 1e-4f);
}

}  // namespace
