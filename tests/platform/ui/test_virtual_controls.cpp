/*
 * Binds named controls to one button and checks that keys, pad buttons and axes work it through
 * the same down, up and click events as a pointer. A test binds a name, feeds input, runs frames
 * and reads the pressed state, the traced events and the click counter. The order of calls
 * matters: a press counts only if it starts after the binding, whereas a changed input table
 * applies to keys already held.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/VirtualControls.h"
#include "tests/platform/ui/UiTest.h"

namespace {
class VirtualControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        button = DefaultControls::CreateButton("pedal", canvas->transform(), "", {100, 100});
        button->onClick.AddListener([this] { ++clicks; });
        trace.Attach(button->gameObject());
    }
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    EventTrace trace;
    int clicks = 0;
};

TEST_F(VirtualControlsTest, AHeldKeyKeepsTheButtonPressedUntilReleased) {
    VirtualControls::Bind("Throttle", button->gameObject());
    Key(KeyCode::W, true);
    // Thirty frames of holding must give a single down event, not one per frame.
    driver.Step(30);
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_EQ(trace.Count("down"), 1);
    EXPECT_EQ(trace.Count("up"), 0);
    Key(KeyCode::W, false);
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(trace.Count("up"), 1);
    EXPECT_EQ(clicks, 1);
}

// A key or pad button pressed and let go between two frames (a quick tap on a fast
// keyboard, or a frame that took long) still presses and clicks once.
TEST_F(VirtualControlsTest, ATapShorterThanAFrameStillClicksOnce) {
    VirtualControls::Bind("Camera", button->gameObject());
    // Both edges arrive before any frame runs, so at the first step the key is already up again.
    Input::FeedKey(KeyCode::C, true);
    Input::FeedKey(KeyCode::C, false);
    // The press takes this frame and the release waits for the next, so the button still sees a
    // full down and up.
    driver.Step();
    EXPECT_EQ(trace.Count("down"), 1);
    driver.Step();
    EXPECT_EQ(trace.Count("up"), 1);
    EXPECT_EQ(clicks, 1);

    Input::FeedGamepadButton(GamepadButton::Y, true);
    Input::FeedGamepadButton(GamepadButton::Y, false);
    driver.Step(3);
    EXPECT_EQ(clicks, 2);
}

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
struct InputCase {
    const char* name;
    const char* control;
    std::function<void(bool)> hold;
};

// Only feeds the state; running the frames is left to the test.
void Pad(GamepadButton b, bool on) { Input::FeedGamepadButton(b, on); }
void Axis(GamepadAxis a, float v, bool on) { Input::FeedGamepadAxis(a, on ? v : 0.0f); }

// Pad A appears under both Boost and Submit. That causes no clash, since each case binds just the
// one control it names.
const InputCase kInputs[] = {
    {"LeftKeyA", "Left", [](bool on) { Input::FeedKey(KeyCode::A, on); }},
    {"LeftArrow", "Left", [](bool on) { Input::FeedKey(KeyCode::LeftArrow, on); }},
    {"LeftStick", "Left", [](bool on) { Axis(GamepadAxis::LeftX, -0.8f, on); }},
    {"LeftDPad", "Left", [](bool on) { Pad(GamepadButton::DPadLeft, on); }},
    {"RightKeyD", "Right", [](bool on) { Input::FeedKey(KeyCode::D, on); }},
    {"RightStick", "Right", [](bool on) { Axis(GamepadAxis::LeftX, 0.6f, on); }},
    {"RightDPad", "Right", [](bool on) { Pad(GamepadButton::DPadRight, on); }},
    {"ThrottleArrow", "Throttle", [](bool on) { Input::FeedKey(KeyCode::UpArrow, on); }},
    {"ThrottleTrigger", "Throttle", [](bool on) { Axis(GamepadAxis::RightTrigger, 0.5f, on); }},
    {"BrakeKeyS", "Brake", [](bool on) { Input::FeedKey(KeyCode::S, on); }},
    {"BrakeTrigger", "Brake", [](bool on) { Axis(GamepadAxis::LeftTrigger, 0.4f, on); }},
    {"BoostSpace", "Boost", [](bool on) { Input::FeedKey(KeyCode::Space, on); }},
    {"BoostPadA", "Boost", [](bool on) { Pad(GamepadButton::A, on); }},
    {"HornKeyH", "Horn", [](bool on) { Input::FeedKey(KeyCode::H, on); }},
    {"HornPadB", "Horn", [](bool on) { Pad(GamepadButton::B, on); }},
    {"CameraKeyC", "Camera", [](bool on) { Input::FeedKey(KeyCode::C, on); }},
    {"CameraPadY", "Camera", [](bool on) { Pad(GamepadButton::Y, on); }},
    {"PauseEscape", "Pause", [](bool on) { Input::FeedKey(KeyCode::Escape, on); }},
    {"PausePadStart", "Pause", [](bool on) { Pad(GamepadButton::Start, on); }},
    {"SubmitReturn", "Submit", [](bool on) { Input::FeedKey(KeyCode::Return, on); }},
    {"SubmitPadA", "Submit", [](bool on) { Pad(GamepadButton::A, on); }},
};

class DefaultInputTest : public VirtualControlsTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(DefaultInputTest, PressesTheBoundWidget) {
    VirtualControls::Bind(GetParam().control, button->gameObject());
    GetParam().hold(true);
    driver.Step(3);
    EXPECT_TRUE(button->isPointerDown());
    // The held state is asked for by control name, apart from the button's own pressed state.
    EXPECT_TRUE(VirtualControls::held(GetParam().control));
    GetParam().hold(false);
    driver.Step();
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Defaults, DefaultInputTest, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VirtualControlsTest, StickAndTriggerThresholdsAreNotReachedByASmallPush) {
    // Both controls drive the same button, so one check catches either of them reaching its
    // threshold.
    VirtualControls::Bind("Left", button->gameObject());
    VirtualControls::Bind("Throttle", button->gameObject());
    // The table above presses Left at -0.8 and Throttle at 0.5, so each threshold lies between
    // those values and the ones fed here.
    Input::FeedGamepadAxis(GamepadAxis::LeftX, -0.4f);
    Input::FeedGamepadAxis(GamepadAxis::RightTrigger, 0.2f);
    driver.Step(3);
    EXPECT_FALSE(button->isPointerDown());
}

TEST_F(VirtualControlsTest, TwoInputsOfOneControlPressOnceAndReleaseWithTheLast) {
    VirtualControls::Bind("Left", button->gameObject());
    Key(KeyCode::A, true);
    Key(KeyCode::LeftArrow, true);
    // The arrow still holds the control, so letting go of A changes nothing. The release and the
    // click come with the last input.
    Key(KeyCode::A, false);
    EXPECT_TRUE(button->isPointerDown());
    Key(KeyCode::LeftArrow, false);
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(trace.Count("down"), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(VirtualControlsTest, AKeyAndAFingerOnOneButtonDoNotReleaseEachOther) {
    VirtualControls::Bind("Boost", button->gameObject());
    Key(KeyCode::Space, true);
    // The finger lands on the middle of the button. Lifting it ends only its own press, because
    // the key is still down.
    Down({427, 240});
    Up({427, 240});
    EXPECT_TRUE(button->isPointerDown());
    Key(KeyCode::Space, false);
    EXPECT_FALSE(button->isPointerDown());
}

TEST_F(VirtualControlsTest, UnbindingWhileHeldReleasesWithoutAClick) {
    VirtualControls::Bind("Horn", button->gameObject());
    Key(KeyCode::H, true);
    // Unbinding sends the up event at once, with no frame in between, and withholds the click.
    VirtualControls::Unbind("Horn");
    EXPECT_FALSE(button->isPointerDown());
    Key(KeyCode::H, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(trace.Count("up"), 1);
    EXPECT_EQ(VirtualControls::bound("Horn"), nullptr);
}

TEST_F(VirtualControlsTest, OnlyAPressThatStartsAfterBindingCounts) {
    // The key is down before the control has a widget, so this press stays ignored however long it
    // lasts. Only a new press works the button.
    Key(KeyCode::C, true);
    VirtualControls::Bind("Camera", button->gameObject());
    driver.Step(3);
    EXPECT_FALSE(button->isPointerDown());
    Key(KeyCode::C, false);
    Key(KeyCode::C, true);
    EXPECT_TRUE(button->isPointerDown());
}

TEST_F(VirtualControlsTest, AnInactiveWidgetIsNotPressed) {
    VirtualControls::Bind("Pause", button->gameObject());
    button->gameObject()->SetActive(false);
    Key(KeyCode::Escape, true);
    Key(KeyCode::Escape, false);
    // Brought back only after the release, so the earlier press must leave nothing behind.
    button->gameObject()->SetActive(true);
    EXPECT_EQ(clicks, 0);
}

// A new table counts for what is held already, with no key moving.
TEST_F(VirtualControlsTest, ATableChangedWhileAKeyIsHeldPressesAtOnce) {
    VirtualControls::Bind("Horn", button->gameObject());
    // J is not yet in Horn's table, so it holds no control.
    Key(KeyCode::J, true);
    driver.Step(2);
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_FALSE(VirtualControls::anyHeld());
    // anyHeld follows the new table straight away, while the button itself is pressed at the next
    // step.
    VirtualControls::SetInputs("Horn", {ControlInput::Key(KeyCode::J)});
    EXPECT_TRUE(VirtualControls::anyHeld());
    driver.Step();
    EXPECT_TRUE(button->isPointerDown());
    // J is still down but no longer belongs to Horn. This counts as an ordinary release and
    // clicks, unlike unbinding.
    VirtualControls::SetInputs("Horn", {ControlInput::Key(KeyCode::H)});
    driver.Step();
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_EQ(clicks, 1);
}

TEST_F(VirtualControlsTest, TheInputTableCanBeChanged) {
    // The new table replaces the old one, so H stops working for Horn. It is set before the
    // binding and still applies.
    VirtualControls::SetInputs("Horn", {ControlInput::Key(KeyCode::J)});
    VirtualControls::Bind("Horn", button->gameObject());
    Key(KeyCode::H, true);
    EXPECT_FALSE(button->isPointerDown());
    Key(KeyCode::J, true);
    EXPECT_TRUE(button->isPointerDown());
    Key(KeyCode::J, false);
    // Reset brings back Horn's two default inputs, the H key and pad B, and drops the binding as
    // well.
    VirtualControls::Reset();
    EXPECT_EQ(VirtualControls::inputs("Horn").size(), 2u);
    EXPECT_EQ(VirtualControls::bound("Horn"), nullptr);
}
}  // namespace
