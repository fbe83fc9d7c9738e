// The driving input over a test car: the three schemes and their control sets, button
// steering with its ramp and return, tilt, the wheel's steering value, keys pressing the
// visible set's buttons, pedals before and after the start, and the "No Brake" tiers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualControls.h"
#include "progress/PlayServicesIds.h"
#include "progress/Player.h"
#include "run/controller/AchievementUnlock.h"
#include "run/input/InputSystem.h"
#include "run/input/SteeringWheel.h"
#include "tests/run/RunFixture.h"

namespace {

// Puts a real InputSystem in front of a test car and feeds it keys, stick values, button flags or
// direct calls, then steps frames and reads back the steering, the pedals and the car. A step is
// 0.02 s, so the step counts in the tests stand for times: 50 steps are one second. Presses on the
// on-screen buttons travel from a listener through HudButton and DrivingControlsLink to the input,
// and the keys reach the same buttons through VirtualControls. Tests that need the car to respond
// call StartRun first, because held controls do not move it before the start.
class InputTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        Input::Reset();
        EventSystem::Install();
        EventSystem::Reset();
        car = SpawnCar();
        input->enabled(false);   // the fixture's stand-in; the real input takes over
        system = GameObject::Create("InputSystem")->AddComponent<InputSystem>();
        system->lineCarControl = car;
        BuildHud();
        // The component starts disabled, so it is switched on only after the car and the three
        // control sets are assigned.
        system->enabled(true);
    }
    // Some tests end with a key or the stick still held, so the global input state is cleared here
    // and cannot reach the next test.
    void TearDown() override {
        EventSystem::Reset();
        Input::Reset();
        RunTest::TearDown();
    }

    // The three control sets with their buttons, and a stand-in for the HUD that turns
    // presses of them into driving input by the buttons' names.
    void BuildHud() {
        Canvas* canvas = DefaultControls::CreateCanvas("Hud");
        // Builds one set under the canvas and returns its root, the object whose visibility
        // SwitchController changes. The listeners capture the button's object and read its name
        // when pressed, so the name alone decides what a press does.
        auto group = [&](const char* name, std::vector<const char*> buttons) {
            GameObject* g = DefaultControls::CreateObject(name, canvas->transform())->gameObject();
            for (const char* b : buttons) {
                Button* button = DefaultControls::CreateButton(b, g->transform(), "", {80, 80});
                auto* l = button->gameObject()->AddComponent<PointerListener>();
                GameObject* go = button->gameObject();
                l->onDown = [go](PointerEventData&) { HudButton(go->name, true); };
                l->onUp = [go](PointerEventData&) { HudButton(go->name, false); };
            }
            return g;
        };
        system->wControll = group("WheelSet", {InputSystem::kThrottleW, InputSystem::kBrakeW});
        system->aControll = group("ArrowSet", {InputSystem::kThrottleA, InputSystem::kBrakeA,
                                               InputSystem::kSteerLeft, InputSystem::kSteerRight});
        system->gControll = group("TiltSet", {InputSystem::kThrottleG, InputSystem::kBrakeG});
    }
    // As the HUD reaches the input: through the screens' link.
    static void HudButton(const std::string& name, bool b) {
        // With no driving input registered, the press is dropped.
        DrivingControlsLink* input = DrivingControlsLink::current;
        if (!input) return;
        // A match at position 0 is a starts-with test, so one line serves the throttles of all
        // three sets, and the next also accepts "btnBrakeA1". The steering buttons exist in one
        // set only and are compared by their full names.
        if (name.rfind("btnThrottle", 0) == 0) input->Accel(b);
        if (name.rfind("btnBrake", 0) == 0) input->Brake(b);
        if (name == InputSystem::kSteerLeft) input->SetLeft(b);
        if (name == InputSystem::kSteerRight) input->SetRight(b);
    }
    void Key(KeyCode k, bool down) { Input::FeedKey(k, down); }
    // Gives an empty string for a control with no button bound to it, which is how the scheme
    // table writes "no steering buttons".
    static std::string BoundName(const char* control) {
        GameObject* go = VirtualControls::bound(control);
        return go ? go->name : "";
    }

    // Both are plain pointers to components made in SetUp. TearDown does not use them, so a test
    // may destroy the input's object.
    LineCarControl* car = nullptr;
    InputSystem* system = nullptr;
};

struct SchemeCase {
    int32_t scheme;
    bool wheelShown, arrowsShown, tiltShown;
    bool sWheel, arrow, accel;
    const char *throttle, *brake, *left, *right;
};

class InputSchemeTest : public InputTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(InputSchemeTest, ShowsOneControlSetRaisesItsFlagAndBindsItsButtonsToTheKeys) {
    const SchemeCase& c = GetParam();
    system->SwitchController(c.scheme);
    EXPECT_EQ(system->wControll->activeSelf(), c.wheelShown);
    EXPECT_EQ(system->aControll->activeSelf(), c.arrowsShown);
    EXPECT_EQ(system->gControll->activeSelf(), c.tiltShown);
    EXPECT_EQ(system->sWheelControl, c.sWheel);
    EXPECT_EQ(system->arrowInput, c.arrow);
    EXPECT_EQ(system->accelInput, c.accel);
    EXPECT_EQ(BoundName("Throttle"), c.throttle);
    EXPECT_EQ(BoundName("Brake"), c.brake);
    EXPECT_EQ(BoundName("Left"), c.left);
    EXPECT_EQ(BoundName("Right"), c.right);
}

// Scheme 0 shows the tilt set, 1 the arrows and 2 the wheel. Only the arrow set has steering
// buttons, so the other two rows expect Left and Right to be unbound.
INSTANTIATE_TEST_SUITE_P(
    Schemes, InputSchemeTest,
    ::testing::Values(SchemeCase{0, false, false, true, false, false, true, "btnThrottleG", "btnBrakeG", "", ""},
                      SchemeCase{1, false, true, false, false, true, false, "btnThrottleA", "btnBrakeA1",
                                 "btnSteerLeft", "btnSteerRight"},
                      SchemeCase{2, true, false, false, true, false, false, "btnThrottleW", "btnBrakeW", "", ""}),
    [](const auto& info) { return "Scheme" + std::to_string(info.param.scheme); });

TEST_F(InputTest, AnUnknownSchemeClearsEveryFlagAndLeavesTheSetsAndSteeringAlone) {
    system->SwitchController(1);
    system->steerInput = 0.4f;
    system->SwitchController(3);
    EXPECT_FALSE(system->sWheelControl || system->arrowInput || system->accelInput);
    EXPECT_TRUE(system->aControll->activeSelf());
    EXPECT_FALSE(system->gControll->activeSelf());
    // With every scheme flag down, a held steering button has no effect: ten steps would reach
    // full lock under scheme 1, yet the value stays at 0.4.
    system->left = true;
    Steps(10);
    EXPECT_FLOAT_EQ(system->steerInput, 0.4f);
}

TEST_F(InputTest, ASteeringButtonRampsToFullLockIn0_2sAndTheOtherSideStartsFromCentre) {
    system->SwitchController(1);
    system->left = true;
    Steps(1);
    // Full lock takes 0.2 s and a step is 0.02 s, so each step adds 0.02 / 0.2 = 0.1; ten steps
    // reach -1, and the five after that show the clamp.
    EXPECT_NEAR(system->steerInput, -0.1f, 1e-5f);
    Steps(9);
    EXPECT_NEAR(system->steerInput, -1.0f, 1e-5f);
    Steps(5);
    EXPECT_FLOAT_EQ(system->steerInput, -1.0f);

    system->left = false;
    system->right = true;
    Steps(1);
    EXPECT_FLOAT_EQ(system->steerInput, 0.0f);   // the jump to its own side's centre
    // The step that jumped to centre added no turn, so crossing from full left to full right takes
    // 11 steps: one to reach 0 and ten to ramp.
    Steps(10);
    EXPECT_NEAR(system->steerInput, 1.0f, 1e-5f);
}

TEST_F(InputTest, BothSteeringButtonsHeldFromTheLeftKeepTheSteeringAtCentre) {
    system->SwitchController(1);
    system->left = true;
    Steps(3);
    // Three steps of left have brought the steering to -0.3. Pressing right as well sends it to 0,
    // and it must stay there in each frame, not just end there.
    system->right = true;
    for (int i = 0; i < 10; ++i) {
        Steps(1);
        EXPECT_FLOAT_EQ(system->steerInput, 0.0f);
    }
}

TEST_F(InputTest, ReleasedButtonSteeringDecaysByTheFrameFactorWithoutChangingSign) {
    system->SwitchController(1);
    system->steerInput = 1.0f;
    float previous = 1.0f;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        // Each frame keeps 1 - 5 * 0.02 = 0.9 of the value before it. After 60 frames about 0.002
        // is left, so it nears zero without reaching or crossing it.
        EXPECT_NEAR(system->steerInput, previous * (1.0f - 5.0f * 0.02f), 1e-6f);
        EXPECT_GT(system->steerInput, 0.0f);
        previous = system->steerInput;
    }
}

struct TiltCase {
    const char* name;
    float tiltG;
    float steer;
};

class TiltTest : public InputTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltTest, SteeringIsFiveTimesTheTiltClampedToFullLock) {
    system->SwitchController(0);
    // The left stick's X axis stands in for the tilt. A value of 0.16 gives 5 * 0.16 = 0.8, while
    // 0.9 would give 4.5 and is cut to 1.
    Input::FeedGamepadAxis(GamepadAxis::LeftX, GetParam().tiltG);
    Steps(1);
    EXPECT_NEAR(system->steerInput, GetParam().steer, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Tilts, TiltTest,
                         ::testing::Values(TiltCase{"FullRight", 0.2f, 1.0f}, TiltCase{"FullLeft", -0.2f, -1.0f},
                                           TiltCase{"Partial", 0.16f, 0.8f}, TiltCase{"BeyondLock", 0.9f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, TheWheelSchemeSteersByTheWheelsScaledAngle) {
    system->steeringWheel = GameObject::Create("Wheel")->AddComponent<SteeringWheel>();
    system->steeringWheel->wheelBeingHeld = true;   // held, so it does not spring back
    system->steeringWheel->wheelAngle = 100.0f;
    system->steeringWheel->f = 0.5f;
    system->SwitchController(2);
    Steps(1);
    // The angle is taken as a share of the wheel's 200 degree limit and scaled by f: 100 / 200 *
    // 0.5 = 0.25.
    EXPECT_FLOAT_EQ(system->steerInput, 0.25f);
}

TEST_F(InputTest, KeysPressTheVisibleSetsButtons) {
    StartRun(car);
    system->SwitchController(1);
    Key(KeyCode::A, true);
    // Ten steps are enough for full lock; the extra five leave room for the key press to reach the
    // button.
    Steps(15);
    EXPECT_TRUE(system->left);
    EXPECT_FLOAT_EQ(system->steerInput, -1.0f);
    Key(KeyCode::A, false);
    Key(KeyCode::S, true);
    Steps(1);
    EXPECT_FALSE(system->left);
    EXPECT_EQ(system->handBrake, 1);
    EXPECT_TRUE(car->rearLight->activeSelf());
    Key(KeyCode::S, false);
    Key(KeyCode::W, true);
    const float before = car->speed;
    Steps(25);
    EXPECT_EQ(system->motorInput, 1.0f);
    EXPECT_GT(car->speed, before);

    // With the tilt set shown the steering keys have no button to press: they tilt.
    Key(KeyCode::W, false);
    // W is let go first and the scheme is changed before D goes down, so D is pressed with the
    // tilt set already showing.
    system->SwitchController(0);
    Key(KeyCode::D, true);
    Steps(1);
    EXPECT_FALSE(system->right);
    EXPECT_GT(system->steerInput, 0.0f);
}

// A desktop has no tilt sensor: in every scheme the steering keys and the left stick steer,
// each in the scheme's own way, smoothly to full lock and back to centre when let go.
TEST_F(InputTest, SteeringKeysAndTheStickSteerInEveryScheme) {
    StartRun(car);
    auto* wheel = GameObject::Create("Wheel")->AddComponent<SteeringWheel>();
    system->steeringWheel = wheel;
    struct Input_ {
        const char* name;
        std::function<void(bool)> hold;
        float side;
        bool key;   // a key is all or nothing: the scheme eases it; the stick is as far as it is pushed
    };
    const Input_ inputs[] = {
        {"D", [this](bool b) { Key(KeyCode::D, b); }, 1.0f, true},
        {"right arrow", [this](bool b) { Key(KeyCode::RightArrow, b); }, 1.0f, true},
        {"A", [this](bool b) { Key(KeyCode::A, b); }, -1.0f, true},
        {"left arrow", [this](bool b) { Key(KeyCode::LeftArrow, b); }, -1.0f, true},
        {"stick left", [](bool b) { Input::FeedGamepadAxis(GamepadAxis::LeftX, b ? -1.0f : 0.0f); }, -1.0f, false},
    };
    // Each input starts from the centre the one before it returned to, so the release below is
    // also the setup for the next round.
    for (int32_t scheme : {0, 1, 2}) {
        system->SwitchController(scheme);
        for (const Input_& in : inputs) {
            SCOPED_TRACE(std::string("scheme ") + std::to_string(scheme) + ", " + in.name);
            in.hold(true);
            Steps(2);   // the wheel turns in the frame after the input reads it
            EXPECT_GT(system->steerInput * in.side, 0.0f);
            // The stick is left out because it may reach lock at once: in the tilt scheme a full
            // push of -1 is multiplied by five and clamped to -1.
            if (in.key) {
                EXPECT_LT(system->steerInput * in.side, 0.9f) << "eases to lock";
            }
            Steps(30);
            EXPECT_NEAR(system->steerInput, in.side, 1e-4f);
            in.hold(false);
            // Sixty steps of the 0.9 decay leave about 0.002 of full lock, well inside the 0.01
            // allowed.
            Steps(60);
            EXPECT_NEAR(system->steerInput, 0.0f, 0.01f);
        }
    }
}

TEST_F(InputTest, BeforeTheStartHeldPedalsDoNotMoveTheCarButTheThrottleTimerCounts) {
    system->SwitchController(1);
    system->Accel(true);
    system->right = true;
    Steps(50);
    EXPECT_FLOAT_EQ(car->speed, LineCarControl::kMinSpeed);
    EXPECT_FLOAT_EQ(car->steerInput, 0.0f);
    EXPECT_NEAR(system->accelTimer, 1.0f, 1e-4f);

    // Nothing is pressed again here: the throttle and right button held since before the start
    // take effect once the run begins.
    StartRun(car);
    Steps(10);
    EXPECT_GT(car->speed, LineCarControl::kMinSpeed);
    EXPECT_GT(car->steerInput, 0.0f);
}

TEST_F(InputTest, TheInputIsTheRunsAndTheScreensDrivingInputUntilItIsGone) {
    EXPECT_EQ(DrivingInputLink::Current(), system);
    EXPECT_EQ(DrivingControlsLink::current, system);
    EXPECT_EQ(InputSystem::Instance.get(), system);
    // The input is registered in several places, and none of them may keep pointing at it once its
    // object is gone. The step after this gives the destruction a frame to complete.
    Destroy(system->gameObject());
    Steps(1);
    EXPECT_EQ(DrivingControlsLink::current, nullptr);
    EXPECT_EQ(InputSystem::Instance.get(), nullptr);
}

TEST_F(InputTest, TheInputStartsDisabled) {
    auto* fresh = GameObject::Create("Another")->AddComponent<InputSystem>();
    EXPECT_FALSE(fresh->enabled());
}

TEST_F(InputTest, TheBrakeButtonLightsTheBrakeLightsAndSteerReleaseCentres) {
    Steps(1);   // the input's first frame: it reads touch controls from then on
    // The brake acts inside the call: the flag and the rear light are checked with no step in
    // between.
    system->Brake(true);
    EXPECT_EQ(system->handBrake, 1);
    EXPECT_TRUE(car->rearLight->activeSelf());
    system->Brake(false);
    EXPECT_EQ(system->handBrake, 0);
    EXPECT_FALSE(car->rearLight->activeSelf());

    EXPECT_EQ(system->controllType, InputType::Mobile);
    system->steerInput = 0.7f;
    // No frame passes before the check, so this sets the steering to 0 directly instead of letting
    // it decay.
    system->SteerRelease();
    EXPECT_FLOAT_EQ(system->steerInput, 0.0f);
}

// Looks up the identifiers in the order of the given keys, not of the tier table, so the result
// can be compared with the order of the reports. A key with no matching tier adds nothing.
std::vector<std::string> NoBrakeIds(std::vector<const char*> keys) {
    std::vector<std::string> ids;
    for (const char* key : keys)
        for (const Player::AchievementTier& tier : Player::AchievementTiers())
            if (std::string(tier.key) == key) ids.push_back(PlayServicesIds::Get(tier.identifier));
    return ids;
}

TEST_F(InputTest, NoBrakeTiersComeAfter20_50And90sOfUnbrokenThrottle) {
    system->Accel(true);
    // The five extra frames keep rounding in the summed timer from deciding the result. The checks
    // fall at about 20.1, 50.1 and 90.1 s, just past each tier's time.
    Steps(20 * 50 + 5);
    EXPECT_TRUE(AchievementUnlock::Unlocked("No Brake - Bronze"));
    EXPECT_FALSE(AchievementUnlock::Unlocked("No Brake - Bronze2"));
    Steps(30 * 50);
    EXPECT_TRUE(AchievementUnlock::Unlocked("No Brake - Bronze2"));
    EXPECT_FALSE(AchievementUnlock::Unlocked("No Brake - Bronze3"));
    Steps(40 * 50);
    EXPECT_TRUE(AchievementUnlock::Unlocked("No Brake - Bronze3"));
    // Each tier is reported once, however long the throttle stays down.
    EXPECT_EQ(reportedAchievements,
              NoBrakeIds({"No Brake - Bronze", "No Brake - Bronze2", "No Brake - Bronze3"}));
}

TEST_F(InputTest, AllThreeNoBrakeTiersDueAtOnceUnlockTheTopOneFirst) {
    system->Accel(true);
    // Setting the timer past 90 s by hand makes all three tiers due in the same frame, which shows
    // the order they are reported in.
    system->accelTimer = 95.0f;
    Steps(1);
    EXPECT_EQ(reportedAchievements,
              NoBrakeIds({"No Brake - Bronze3", "No Brake - Bronze2", "No Brake - Bronze"}));
}

TEST_F(InputTest, LettingGoOfTheThrottleForOneFrameRestartsTheNoBrakeCount) {
    system->Accel(true);
    Steps(19 * 50);
    system->Accel(false);
    Steps(1);
    EXPECT_FLOAT_EQ(system->accelTimer, 0.0f);
    system->Accel(true);
    // The two holds add up to 38 s, well past the 20 s tier, so it stays locked only because the
    // single released frame put the timer back to 0.
    Steps(19 * 50);
    EXPECT_FALSE(AchievementUnlock::Unlocked("No Brake - Bronze"));
    EXPECT_TRUE(reportedAchievements.empty());
}

}  // namespace
