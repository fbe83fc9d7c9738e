// The autopilot's eyes over a run, as the headless driver uses them: looked through every
// frame, they see the road again after each fixed step and read the gauges every time.
#include <gtest/gtest.h>

#include "app/RoadScan.h"
#include "run/input/InputSystem.h"
#include "run/road/RoadSetting.h"
#include "tests/run/RunFixture.h"

namespace {
class AutopilotEyesTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        GameObject::Create("Road")->AddComponent<RoadSetting>()->roadWay = {-5.25f, -1.75f, 1.75f, 5.25f};
        car = SpawnCar({}, {1.75f, 0, 0});
        GameObject::Create("InputSystem")->AddComponent<InputSystem>()->lineCarControl = car;
        StartRun(car);
    }
    LineCarControl* car = nullptr;
    // The car's lane: after the left shoulder and two lanes.
    static constexpr size_t kOwnLane = 3;
};
}  // namespace

TEST_F(AutopilotEyesTest, SeesTheRoadAgainAfterEachStepAndTheGaugesAtEveryLook) {
    GameObject* ahead = SpawnTrafficCar({1.75f, 0, 60}, 0.0f);
    Steps(1);
    RoadScan eyes;
    const RoadView* view = eyes.Watch();
    ASSERT_NE(view, nullptr);
    const float gap = view->lanes[kOwnLane].gap;
    EXPECT_LT(gap, 60.0f);

    car->Fuel = 1.5f;
    EXPECT_EQ(eyes.Watch()->fuel, 1.5f) << "the same frame, the gauge read again";

    ahead->transform()->position({1.75f, 0, 30});
    Steps(1);
    EXPECT_LT(eyes.Watch()->lanes[kOwnLane].gap, gap - 20.0f) << "a step later, the car that came closer";
}
