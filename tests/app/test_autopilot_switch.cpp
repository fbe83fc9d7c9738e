// The window's autopilot key over a run: it takes the controls through the driving input's
// hooks and gives them back as the player had them.
#include <gtest/gtest.h>

#include "app/AutopilotSwitch.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/VirtualControls.h"
#include "run/input/InputSystem.h"
#include "run/road/RoadSetting.h"
#include "run/input/SteeringWheel.h"
#include "tests/run/RunFixture.h"

namespace {
// Drives a whole run by key presses and checks the car and the driving input around them. SetUp
// builds a four-lane road with the car in the lane at x 1.75, wires the real input to the car and
// the wheel, picks button steering and adds the switch last. The cases then press P, step the run
// and read the fields the switch changes. Button steering is the state a second press must bring
// back.
class AutopilotSwitchTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        Input::Reset();
        EventSystem::Install();
        EventSystem::Reset();
        VirtualControls::Reset();
        road = GameObject::Create("Road")->AddComponent<RoadSetting>();
        road->roadWay = {-5.25f, -1.75f, 1.75f, 5.25f};
        car = SpawnCar({}, {1.75f, 0, 0});
        input->enabled(false);   // the fixture's stand-in; the real input takes over
        system = GameObject::Create("InputSystem")->AddComponent<InputSystem>();
        system->lineCarControl = car;
        wheel = GameObject::Create("Wheel")->AddComponent<SteeringWheel>();
        system->steeringWheel = wheel;
        system->enabled(true);
        StartRun(car);
        system->SwitchController(1);   // the player steers with the buttons
        toggle = GameObject::Create("AutopilotSwitch")->AddComponent<AutopilotSwitch>();
        Steps(1);
    }
    // The input, event and virtual control state is static and outlives a test, so a key or touch
    // left over here would reach the next one.
    void TearDown() override {
        EventSystem::Reset();
        Input::Reset();
        VirtualControls::Reset();
        RunTest::TearDown();
    }
    // The key is held for one step and up for the next, so calling this twice gives two separate
    // presses.
    void PressP() {
        Input::FeedKey(KeyCode::P, true);
        Steps(1);
        Input::FeedKey(KeyCode::P, false);
        Steps(1);
    }

    RoadSetting* road = nullptr;
    LineCarControl* car = nullptr;
    InputSystem* system = nullptr;
    SteeringWheel* wheel = nullptr;
    AutopilotSwitch* toggle = nullptr;
};
}  // namespace

TEST_F(AutopilotSwitchTest, PTakesTheRunAndGivesItBackAsThePlayerHadIt) {
    ASSERT_FALSE(toggle->engaged());
    PressP();
    ASSERT_TRUE(toggle->engaged());
    // Flat out on the wheel scheme, steering on its lane line.
    EXPECT_EQ(system->motorInput, 1.0f);
    EXPECT_TRUE(system->sWheelControl);
    EXPECT_TRUE(car->wheelControl);
    const float before = car->transform()->position().z;
    Steps(50);
    EXPECT_GT(car->transform()->position().z, before + 10.0f);
    // The car must cover ground and still hold its lane: 0.1 m is little beside the 3.5 m between
    // lane lines.
    EXPECT_NEAR(car->transform()->position().x, 1.75f, 0.1f);

    PressP();
    EXPECT_FALSE(toggle->engaged());
    EXPECT_EQ(system->motorInput, 0.0f);
    EXPECT_EQ(system->handBrake, 0);
    EXPECT_TRUE(system->arrowInput) << "the player's button steering is back";
    EXPECT_FALSE(system->sWheelControl);
    EXPECT_FALSE(car->wheelControl);
    EXPECT_FALSE(wheel->wheelBeingHeld);
}

TEST_F(AutopilotSwitchTest, SteersRoundATrafficCarAhead) {
    SpawnTrafficCar({1.75f, 0, 40}, 12.0f);
    PressP();
    Steps(100);
    // Neighbouring lanes lie 3.5 m away, at -1.75 and 5.25, so more than 3 m sideways puts the car
    // within half a metre of another lane's line, or beyond it.
    EXPECT_GT(std::abs(car->transform()->position().x - 1.75f), 3.0f) << "it moved to another lane";
    EXPECT_FALSE(gameMgr->over);
}
