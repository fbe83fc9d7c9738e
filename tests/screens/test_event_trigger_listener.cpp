/*
 * Checks that the listener passes pointer and selection events on to the callbacks that are set,
 * each with the object it belongs to. A test makes a button, attaches a listener through Get and
 * sets callbacks that add entries such as "down:btnHorn" to a shared list. It then feeds touches
 * or mouse moves through the fixture and compares the whole list, so the order of the events
 * counts as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "screens/EventTriggerListener.h"
#include "screens/ScreenLayout.h"
#include "tests/screens/ScreensTest.h"

namespace {
using Calls = std::vector<std::string>;

class ListenerTest : public ScreensTest {
protected:
    // Names each event with the object it was given; a finger enters and leaves as it
    // presses and lifts, so only the mouse tests listen to hovering.
    void Record(EventTriggerListener* l, bool hover = false) {
        // Builds one callback per event. The returned function holds this and a pointer to a
        // string literal, so it stays valid as long as the fixture does.
        auto log = [this](const char* what) {
            return [this, what](GameObject* go) { calls.push_back(std::string(what) + ":" + (go ? go->name : "null")); };
        };
        l->onClick = log("click");
        l->onDown = log("down");
        l->onUp = log("up");
        if (hover) {
            l->onEnter = log("enter");
            l->onExit = log("exit");
        }
        l->onSelect = log("select");
        l->onUpdateSelect = log("updateSelect");
    }
    Button* MakeHeldButton(const std::string& name) {
        return ScreenLayout::AddButton(name, ui, "", ScreenLayout::Centre, {0, 0}, {120, 120});
    }
    Calls calls;
};

TEST_F(ListenerTest, GetAddsOneListenerAndThenReturnsIt) {
    GameObject* go = MakeHeldButton("btnFull")->gameObject();
    EventTriggerListener* first = EventTriggerListener::Get(go);
    ASSERT_NE(first, nullptr);
    // A second Get must find the first listener, since two of them on one object would each have
    // callbacks of their own.
    EXPECT_EQ(EventTriggerListener::Get(go), first);
    EXPECT_EQ(go->GetComponents<EventTriggerListener>().size(), 1u);
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
}

TEST_F(ListenerTest, AHeldButtonReportsItsPressAndLaterItsReleaseWithItsObject) {
    Button* btn = MakeHeldButton("btnThrottleA");
    Record(EventTriggerListener::Get(btn->gameObject()));

    PressOn(btn->gameObject());
    EXPECT_EQ(calls, (Calls{"down:btnThrottleA"}));
    driver.Step(30);   // held: nothing more while the finger stays
    EXPECT_EQ(calls.size(), 1u);
    // Lifting the finger over the button gives two events, the release first and then the click.
    ReleaseOn(btn->gameObject());
    EXPECT_EQ(calls, (Calls{"down:btnThrottleA", "up:btnThrottleA", "click:btnThrottleA"}));
}

TEST_F(ListenerTest, AReleaseAwayFromTheButtonStillEndsThePressWithoutAClick) {
    Button* btn = MakeHeldButton("btnSteerLeft");
    Record(EventTriggerListener::Get(btn->gameObject()));
    PressOn(btn->gameObject());
    // The point lies outside the button, which stands in the centre. The release must be reported
    // all the same, or a held control would stay pressed after the finger slid off.
    Up({20, 20});
    EXPECT_EQ(calls, (Calls{"down:btnSteerLeft", "up:btnSteerLeft"}));
}

TEST_F(ListenerTest, TheButtonOnTheSameObjectStillGetsItsClick) {
    Button* btn = MakeHeldButton("btnHorn");
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    Record(EventTriggerListener::Get(btn->gameObject()));
    ClickOn(btn->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calls, (Calls{"down:btnHorn", "up:btnHorn", "click:btnHorn"}));
}

TEST_F(ListenerTest, TheMouseEnteringAndLeavingIsReported) {
    Button* btn = MakeHeldButton("btnCamera");
    Record(EventTriggerListener::Get(btn->gameObject()), true);
    // Each move gets a step of its own, so the pointer is seen over the button before it is seen
    // away from it.
    Input::FeedMouseMove(CentreOf(btn->gameObject()));
    driver.Step();
    Input::FeedMouseMove({10, 10});
    driver.Step();
    EXPECT_EQ(calls, (Calls{"enter:btnCamera", "exit:btnCamera"}));
}

TEST_F(ListenerTest, SelectionIsPassedOnWhenTheNavigationReportsIt) {
    Button* btn = MakeHeldButton("btnPause");
    EventTriggerListener* l = EventTriggerListener::Get(btn->gameObject());
    Record(l);
    // The selection methods are called directly, in place of a navigation that would report them.
    l->OnSelect();
    l->OnUpdateSelected();
    EXPECT_EQ(calls, (Calls{"select:btnPause", "updateSelect:btnPause"}));
}

TEST_F(ListenerTest, UnsetCallbacksMakeTheirEventsDoNothing) {
    Button* btn = MakeHeldButton("btnBrakeW");
    EventTriggerListener* l = EventTriggerListener::Get(btn->gameObject());
    // Only this callback is set, so the hover, press, click and selection below must pass through
    // their empty callbacks without a call.
    l->onUp = [&](GameObject* go) { calls.push_back("up:" + go->name); };
    Input::FeedMouseMove(CentreOf(btn->gameObject()));
    ClickOn(btn->gameObject());
    l->OnSelect();
    EXPECT_EQ(calls, (Calls{"up:btnBrakeW"}));
}

TEST_F(ListenerTest, AHandlerMayReplaceItsOwnCallback) {
    Button* btn = MakeHeldButton("btnFull");
    EventTriggerListener* l = EventTriggerListener::Get(btn->gameObject());
    // The handler replaces the callback it is running from, which must not destroy it in the
    // middle of its own call. The first click logs "first" and installs the new handler, and the
    // second click reaches that one.
    l->onDown = [&, l](GameObject*) {
        calls.push_back("first");
        l->onDown = [&](GameObject*) { calls.push_back("second"); };
    };
    ClickOn(btn->gameObject());
    ClickOn(btn->gameObject());
    EXPECT_EQ(calls, (Calls{"first", "second"}));
}

}  // namespace
