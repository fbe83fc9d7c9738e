// The on-screen steering wheel and the hold-to-repeat button, driven by a finger through
// the event system: turning by dragging round the centre, the dead zone, the lock, the
// spring back, and the repeat and release rules.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "run/input/EventButtonOnPress.h"
#include "run/input/SteeringWheel.h"
#include "tests/support/EngineFixture.h"

namespace {

// A canvas of one pixel per unit at 50 frames a second.
class OnScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        EventSystem::Install();
        EventSystem::Reset();
        Screen::SetSize(854, 480);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        EventSystem::Reset();
        Input::Reset();
        Screen::SetSize(1280, 720);
    }
    // An image covering `r`, measured from the screen's bottom left.
    Image* Box(const std::string& name, Rect r) {
        RectTransform* rt = DefaultControls::CreateObject(name, canvas->transform());
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->pivot({0, 0});
        rt->anchoredPosition(r.position());
        rt->sizeDelta(r.size());
        return rt->gameObject()->AddComponent<Image>();
    }
    void Finger(PointerEvent::Type type, Vector2 p) {
        Input::FeedPointer({type, 0, p});
        Steps(1);
    }
    void Steps(int n) { driver50.Step(n); }

    HeadlessDriver driver50{50};
    Canvas* canvas = nullptr;
};

// --- steering wheel ---

class WheelTest : public OnScreenTest {
protected:
    void SetUp() override {
        OnScreenTest::SetUp();
        image = Box("Wheel", Rect(300, 100, 200, 200));   // centre (400, 200)
        wheel = image->gameObject()->AddComponent<SteeringWheel>();
        wheel->UI_Element = image;
        Steps(1);
    }
    // Pointer at `degrees` clockwise from the top, `radius` pixels from the centre.
    static Vector2 At(float degrees, float radius = 80.0f) {
        const float r = degrees * Mathf::Deg2Rad;
        return {400.0f + radius * std::sin(r), 200.0f + radius * std::cos(r)};
    }
    Image* image = nullptr;
    SteeringWheel* wheel = nullptr;
};

TEST_F(WheelTest, TheCentreIsTheMiddleOfTheWheelsRectangle) {
    EXPECT_FLOAT_EQ(wheel->centre.x, 400.0f);
    EXPECT_FLOAT_EQ(wheel->centre.y, 200.0f);
}

TEST_F(WheelTest, DraggingClockwiseRoundTheCentreTurnsTheWheelClockwise) {
    Finger(PointerEvent::Type::Down, At(0));
    EXPECT_TRUE(wheel->wheelBeingHeld);
    Finger(PointerEvent::Type::Move, At(45));
    Finger(PointerEvent::Type::Move, At(90));
    EXPECT_NEAR(wheel->wheelAngle, 90.0f, 1e-3f);
    Finger(PointerEvent::Type::Move, At(170));   // down the right side
    EXPECT_NEAR(wheel->wheelAngle, 170.0f, 1e-3f);
    EXPECT_NEAR(image->transform()->localEulerAngles().z, 360.0f - 170.0f, 1e-2f);
}

TEST_F(WheelTest, DraggingUpTheLeftSideAlsoTurnsClockwiseAndTheOtherWayTurnsBack) {
    Finger(PointerEvent::Type::Down, At(-150));   // lower left
    Finger(PointerEvent::Type::Move, At(-90));    // up the left side
    EXPECT_NEAR(wheel->wheelAngle, 60.0f, 1e-3f);
    Finger(PointerEvent::Type::Move, At(-170));   // and back down
    EXPECT_NEAR(wheel->wheelAngle, -20.0f, 1e-3f);
}

TEST_F(WheelTest, TheWheelStopsAtItsMaximumAngle) {
    Finger(PointerEvent::Type::Down, At(0));
    for (float a : {60.0f, 120.0f, 179.0f}) Finger(PointerEvent::Type::Move, At(a));
    wheel->wheelPrevAngle = 0.0f;   // a second turn from the top
    Finger(PointerEvent::Type::Move, At(90));
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 200.0f);
}

TEST_F(WheelTest, ADragInsideTheDeadZoneTurnsNothingButMovesTheReferenceAngle) {
    Finger(PointerEvent::Type::Down, At(0));
    Finger(PointerEvent::Type::Move, At(0, 60));   // past the drag threshold, same angle
    Finger(PointerEvent::Type::Move, At(90, 15));
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
    EXPECT_NEAR(wheel->wheelPrevAngle, 90.0f, 1e-3f);
    Finger(PointerEvent::Type::Move, At(90));   // the same angle as the reference: no turn
    EXPECT_NEAR(wheel->wheelAngle, 0.0f, 1e-3f);
}

TEST_F(WheelTest, TheReleaseCountsAsALastDragAndLetsTheWheelGo) {
    Finger(PointerEvent::Type::Down, At(0));
    Finger(PointerEvent::Type::Move, At(30));
    Finger(PointerEvent::Type::Up, At(60));
    EXPECT_FALSE(wheel->wheelBeingHeld);
    // The frame of the release already turns it back by one step (200°/s × 0.02 s).
    EXPECT_NEAR(wheel->wheelAngle, 60.0f - 4.0f, 1e-3f);
}

TEST_F(WheelTest, AReleasedWheelAtFullLockReturnsToCentreInOneSecond) {
    for (float start : {200.0f, -200.0f}) {
        wheel->wheelAngle = start;
        Steps(25);
        EXPECT_NEAR(wheel->wheelAngle, start / 2.0f, 1e-3f);
        Steps(24);
        EXPECT_NEAR(Mathf::Abs(wheel->wheelAngle), 4.0f, 1e-3f);
        EXPECT_EQ(Mathf::Sign(wheel->wheelAngle), Mathf::Sign(start));
        Steps(2);
        EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
    }
}

TEST_F(WheelTest, AHeldWheelDoesNotReturn) {
    Finger(PointerEvent::Type::Down, At(0));
    Finger(PointerEvent::Type::Move, At(90));
    Steps(50);
    EXPECT_NEAR(wheel->wheelAngle, 90.0f, 1e-3f);
}

// --- hold-to-repeat button ---

struct RepeatCase {
    const char* name;
    bool invokeOnce;
    int pressesAfterHalfASecond;
};

class RepeatButtonTest : public OnScreenTest, public ::testing::WithParamInterface<RepeatCase> {
protected:
    void SetUp() override {
        OnScreenTest::SetUp();
        Image* image = Box("Repeat", Rect(100, 100, 100, 100));
        button = image->gameObject()->AddComponent<EventButtonOnPress>();
        button->onPress = [this] { ++presses; };
        button->onRelease = [this] { ++releases; };
    }
    EventButtonOnPress* button = nullptr;
    int presses = 0, releases = 0;
};

TEST_P(RepeatButtonTest, FiresOnlyAfterTheIntervalThenEveryFrameOrOncePerPress) {
    button->invokeOnce = GetParam().invokeOnce;
    Finger(PointerEvent::Type::Down, {150, 150});
    Steps(4);   // 0.1 s held: not more than the interval yet
    EXPECT_EQ(presses, 0);
    Steps(21);
    EXPECT_EQ(presses, GetParam().pressesAfterHalfASecond);
    Finger(PointerEvent::Type::Up, {150, 150});
    EXPECT_EQ(releases, 1);   // the finger leaving as it lifts does not release again
    EXPECT_FALSE(button->isPointerDown);
    EXPECT_FALSE(button->hadInvoke);

    // A second press starts over.
    const int before = presses;
    Finger(PointerEvent::Type::Down, {150, 150});
    Steps(10);
    EXPECT_GT(presses, before);
}

INSTANTIATE_TEST_SUITE_P(Modes, RepeatButtonTest,
                         ::testing::Values(RepeatCase{"Repeating", false, 20}, RepeatCase{"Once", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepeatButtonTest, SlidingTheFingerOffReleasesAndAPassingMouseDoesNot) {
    Finger(PointerEvent::Type::Down, {150, 150});
    Steps(10);
    Finger(PointerEvent::Type::Move, {400, 400});
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button->isPointerDown);
    const int pressed = presses;
    Steps(10);
    EXPECT_EQ(presses, pressed);
    Finger(PointerEvent::Type::Up, {400, 400});
    EXPECT_EQ(releases, 2);   // the press's own up still comes

    Input::FeedMouseMove({150, 150});
    Steps(1);
    Input::FeedMouseMove({400, 400});
    Steps(1);
    EXPECT_EQ(releases, 2);
}

}  // namespace
