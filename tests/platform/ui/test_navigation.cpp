/*
 * Feeds keys, gamepad input and the mouse into the engine and checks which widget ends up selected
 * and which ones were clicked. Widgets are told apart by object name: the selection is read from
 * the event system, and each button made by the fixture writes its name into a shared list when
 * clicked. Most tests set the selection by hand first, because with nothing selected the first
 * press only selects. Canvases made with a higher sorting order lie over the fixture's own, which
 * is how dialogs, overlays and loading screens are played.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/NavigationInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SlidingToggle.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VirtualControls.h"
#include "tests/platform/ui/UiTest.h"

namespace {
// Buttons on a one-pixel-per-unit canvas, placed by their offset from the screen's
// centre (427, 240), each counting its clicks.
class NavigationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    void TearDown() override {
        // Time scale is global, and one test here sets it to 0; left so, it would freeze the tests
        // that follow.
        Time::timeScale(1);
        UiTest::TearDown();
    }

    // Hangs the button on the fixture's canvas unless a parent is given. The listener copies the
    // name, as the parameter is gone by the time a click comes.
    Button* Add(const std::string& name, Vector2 offset, Vector2 size = {100, 40}, Transform* parent = nullptr) {
        Button* b = DefaultControls::CreateButton(name, parent ? parent : canvas->transform(), name, size);
        b->GetComponent<RectTransform>()->anchoredPosition(offset);
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Rows "r0c0" .. "r2c2", row 0 at the top, 120 apart across and 60 down.
    void Grid() {
        // For example r0c0 lands at (-120, 60), r1c1 at the centre and r2c2 at (120, -60).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Add("r" + std::to_string(r) + "c" + std::to_string(c), {120.0f * (c - 1), 60.0f * (1 - r)});
    }
    void Tap(KeyCode k) {
        Key(k, true);
        Key(k, false);
    }
    void Pad(GamepadButton b) {
        Input::FeedGamepadButton(b, true);
        driver.Step();
        Input::FeedGamepadButton(b, false);
        driver.Step();
    }
    // Gives an empty string when nothing is selected, so a failed check prints a readable
    // difference.
    std::string Selected() const {
        GameObject* go = EventSystem::currentSelectedGameObject();
        return go ? go->name : "";
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

// ---- moving ----

TEST_F(NavigationTest, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
    Grid();
    struct Step {
        KeyCode key;
        const char* lands;
    };
    // One continuous walk: each step starts where the one before it landed. A step that names the
    // same button again has met the edge of the grid.
    const Step steps[] = {
        {KeyCode::RightArrow, "r0c0"},   // the first press only selects
        {KeyCode::RightArrow, "r0c1"}, {KeyCode::RightArrow, "r0c2"}, {KeyCode::RightArrow, "r0c2"},
        {KeyCode::DownArrow, "r1c2"},  {KeyCode::DownArrow, "r2c2"},  {KeyCode::DownArrow, "r2c2"},
        {KeyCode::LeftArrow, "r2c1"},  {KeyCode::UpArrow, "r1c1"},    {KeyCode::LeftArrow, "r1c0"},
        {KeyCode::UpArrow, "r0c0"},    {KeyCode::LeftArrow, "r0c0"},
    };
    for (const Step& s : steps) {
        Tap(s.key);
        EXPECT_EQ(Selected(), s.lands) << "after key " << static_cast<int>(s.key);
    }
    EXPECT_TRUE(clicks.empty()) << "moving clicks nothing";
}

TEST_F(NavigationTest, AMoveFavoursTheButtonStraightAheadOverANearerOneOffToTheSide) {
    // "ahead" is 300 away in a straight line. "aside" is only about 156 away, at 100 across and
    // 120 up, which is more up than right.
    Add("from", {-200, 0});
    Add("ahead", {100, 0});
    Add("aside", {-100, 120});   // nearer, but mostly upwards
    EventSystem::SetSelectedGameObject(GameObject::Find("from"));
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "ahead");
}

TEST_F(NavigationTest, AMoveKeepsToTheRowOrColumnBeforeANearerButtonOffIt) {
    // Four tiles with the middle two closed, four modes below them, a wide button under
    // those (a garage's map and mode picker).
    for (int i = 0; i < 4; ++i) {
        // The columns stand at x = -330, -110, 110 and 330, and the buttons are 200 wide, so
        // neighbours are 20 apart and no two columns overlap.
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        Button* tile = Add("map" + std::to_string(i), {x, 120}, {200, 50});
        tile->interactable(i == 0 || i == 3);
        Add("mode" + std::to_string(i), {x, 40}, {200, 50});
    }
    // Spans x from -210 to 210, which takes in the middle two columns exactly (-210 to -10 and 10
    // to 210) and misses the outer two, which begin 230 from the centre.
    Add("play", {0, -100}, {420, 70});
    struct Case {
        const char* from;
        KeyCode key;
        const char* lands;
    };
    // Each case starts from its own selection, so their order does not matter.
    const Case cases[] = {
        {"map0", KeyCode::RightArrow, "map3"},    // along the row, past the closed tiles
        {"map3", KeyCode::LeftArrow, "map0"},
        {"map0", KeyCode::DownArrow, "mode0"},
        {"mode1", KeyCode::UpArrow, "map0"},      // nothing in its column: the nearest within the cone
        {"mode1", KeyCode::DownArrow, "play"},
        {"mode3", KeyCode::DownArrow, "play"},    // outside the cone too: the nearest ahead
        {"play", KeyCode::UpArrow, "mode1"},      // two in its column at one distance: the first
        {"mode2", KeyCode::RightArrow, "mode3"},
        {"map3", KeyCode::RightArrow, "map3"},    // nothing that way
    };
    for (const Case& c : cases) {
        EventSystem::SetSelectedGameObject(GameObject::Find(c.from));
        Tap(c.key);
        EXPECT_EQ(Selected(), c.lands) << "from " << c.from << " key " << static_cast<int>(c.key);
    }
}

TEST_F(NavigationTest, TheDPadAndTheLeftStickMoveAsTheArrowsDo) {
    Grid();
    EventSystem::SetSelectedGameObject(GameObject::Find("r1c1"));
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
        const char* lands;
    };
    // Both helpers return a function that copies its arguments, as it is called long after the
    // helper has returned. Letting go means a value of 0 for the stick and a release for a button.
    auto stick = [](GamepadAxis a, float v) { return [a, v](bool on) { Input::FeedGamepadAxis(a, on ? v : 0.0f); }; };
    auto pad = [](GamepadButton b) { return [b](bool on) { Input::FeedGamepadButton(b, on); }; };
    // Positive Y is up on the stick. The weakest push that must count here is 0.6, while the 0.3
    // further down must not.
    const Case cases[] = {
        {"dpad left", pad(GamepadButton::DPadLeft), "r1c0"},    {"dpad right", pad(GamepadButton::DPadRight), "r1c2"},
        {"dpad up", pad(GamepadButton::DPadUp), "r0c1"},        {"dpad down", pad(GamepadButton::DPadDown), "r2c1"},
        {"stick left", stick(GamepadAxis::LeftX, -0.9f), "r1c0"}, {"stick right", stick(GamepadAxis::LeftX, 0.7f), "r1c2"},
        {"stick up", stick(GamepadAxis::LeftY, 0.8f), "r0c1"},  {"stick down", stick(GamepadAxis::LeftY, -0.6f), "r2c1"},
    };
    for (const Case& c : cases) {
        // Every direction is tried from the middle button, the only one in the grid with a
        // neighbour on all four sides.
        EventSystem::SetSelectedGameObject(GameObject::Find("r1c1"));
        c.hold(true);
        driver.Step();
        // Let go before the next case, so that each one begins as a new press and not as a held
        // move.
        c.hold(false);
        driver.Step();
        EXPECT_EQ(Selected(), c.lands) << c.name;
    }
    // A slight push of the stick is not a move.
    EventSystem::SetSelectedGameObject(GameObject::Find("r1c1"));
    Input::FeedGamepadAxis(GamepadAxis::LeftX, 0.3f);
    driver.Step(3);
    EXPECT_EQ(Selected(), "r1c1");
}

TEST_F(NavigationTest, TabWalksReadingOrderAndWrapsAndShiftTabGoesBack) {
    // Built out of order; the bottom row's buttons differ in height but read as one row.
    Add("bottomRight", {150, -100}, {100, 60});
    Add("topRight", {150, 100});
    // Its centre is 10 lower than that of "bottomRight", yet it must come first. The two spans,
    // -130 to -90 and -130 to -70, overlap, so they form one row, read from left to right.
    Add("bottomLeft", {-150, -110}, {100, 40});
    Add("topLeft", {-150, 100});
    Add("middle", {0, 0});
    EventSystem::SetSelectedGameObject(GameObject::Find("topLeft"));
    std::vector<std::string> seen;
    // Five buttons and five presses: the last one wraps from the end back to the start.
    for (int i = 0; i < 5; ++i) {
        Tap(KeyCode::Tab);
        seen.push_back(Selected());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"topRight", "middle", "bottomLeft", "bottomRight", "topLeft"}));
    // Fed without a frame of its own, so Shift is already down when the Tab press is handled. It
    // is released before the shoulder buttons, which must walk both ways without it.
    Input::FeedKey(KeyCode::LeftShift, true);
    Tap(KeyCode::Tab);
    EXPECT_EQ(Selected(), "bottomRight");
    Input::FeedKey(KeyCode::LeftShift, false);
    Pad(GamepadButton::LeftShoulder);
    EXPECT_EQ(Selected(), "bottomLeft");
    Pad(GamepadButton::RightShoulder);
    EXPECT_EQ(Selected(), "bottomRight");
}

// ---- what can be reached ----

TEST_F(NavigationTest, DisabledHiddenAndCoveredButtonsAreSkipped) {
    // All the buttons stand in one line, so any that is wrongly reachable between "a" and "last"
    // would catch the first press to the right.
    Add("a", {-300, 0});
    Add("notInteractable", {-180, 0})->interactable(false);
    Add("inactive", {-60, 0})->gameObject()->SetActive(false);
    Button* grouped = Add("inGroup", {60, 0});
    // Blocks the button through its group while the button's own flag stays on.
    grouped->gameObject()->AddComponent<CanvasGroup>()->interactable(false);
    Add("offScreen", {600, 0});
    Add("covered", {180, 0});
    // Covers x from 560 to 660, which hides the centre of "covered" but leaves a strip 3 pixels
    // wide showing at its left. The button "last" starts at 677 and is clear of it.
    MakeBox("cover", canvas->transform(), {560, 200, 100, 80});   // over "covered" only (its centre is 607, 240)
    Add("last", {300, 0}, {100, 40});
    EventSystem::SetSelectedGameObject(GameObject::Find("a"));
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "last");
    // Only "offScreen" lies further right. Its centre is at 427 + 600 = 1027, past the screen's
    // width of 854, so the selection has to stay.
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "last");
}

TEST_F(NavigationTest, AScreenOverEverythingKeepsTheKeysInsideIt) {
    Add("behind", {0, -150});
    Canvas* dialog = MakeCanvas(10, "Dialog");
    // Stretched over the whole canvas, the image covers everything on the canvas below, whatever
    // rectangle it was made with.
    DefaultControls::Stretch(MakeBox("dim", dialog->transform(), {})->rectTransform());
    Add("yes", {-80, 0}, {100, 40}, dialog->transform());
    Add("no", {80, 0}, {100, 40}, dialog->transform());
    EventSystem::SetSelectedGameObject(GameObject::Find("yes"));
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "yes") << "the dimmed button behind is out of reach";
    // Three presses go to "no", "yes" and "no" again. If "behind" were in the round, the third
    // would end on "yes" instead.
    for (int i = 0; i < 3; ++i) Tap(KeyCode::Tab);
    EXPECT_EQ(Selected(), "no");
}

TEST_F(NavigationTest, WidgetsBoundToVirtualControlsAreNeverTargetsAndTheirKeysStillDrive) {
    Button* boost = Add("boost", {0, 0});
    Button* pause = Add("pause", {-200, 100});
    // Once bound, a widget is driven by its virtual control and no longer counts as a target for
    // the selection.
    VirtualControls::Bind("Boost", boost->gameObject());
    VirtualControls::Bind("Pause", pause->gameObject());
    // Steering and boosting: arrows, Return and pad A select nothing and click nothing extra.
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    Pad(GamepadButton::A);
    Tap(KeyCode::Tab);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    // Exactly one click: it comes from the binding, and the Return and Tab presses add none.
    EXPECT_EQ(clicks, std::vector<std::string>{"boost"}) << "pad A is the boost key";

    Add("menu", {200, 0});   // a panel opens beside them
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "menu");
    // Both bound buttons lie to the left of "menu", and neither may take the selection.
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "menu");

    // A screen that binds Submit itself takes Return from the selection.
    clicks.clear();
    // "menu" is still the selected button here, so a click on it would show that Return had gone
    // to the selection.
    VirtualControls::Bind("Submit", Add("ok", {200, -100})->gameObject());
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
}

// ---- the first selection ----

TEST_F(NavigationTest, WithNothingSelectedTheFirstInputSelectsTheFirstButtonOfTheTopmostCanvas) {
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"down", [&] { Tap(KeyCode::DownArrow); }},
        {"tab", [&] { Tap(KeyCode::Tab); }},
        {"return", [&] { Tap(KeyCode::Return); }},
        {"pad A", [&] { Pad(GamepadButton::A); }},
    };
    // Stands on the fixture's canvas, below "Top", and so must not be chosen.
    Add("low", {0, 100});
    Canvas* top = MakeCanvas(5, "Top");
    Canvas* decor = MakeCanvas(9, "Decor");   // higher, but with nothing to select
    MakeBox("badge", decor->transform(), {0, 0, 40, 40});
    // The highest button on its canvas, but not interactable, so the first usable one is
    // "panelFirst".
    Add("panelSecond", {0, 100}, {100, 40}, top->transform())->interactable(false);
    Add("panelFirst", {0, 0}, {100, 40}, top->transform());
    Add("panelThird", {0, -100}, {100, 40}, top->transform());
    for (const Case& c : cases) {
        // Each press leaves a button selected. Without this, the next case would move or click
        // instead of making a first selection.
        EventSystem::SetSelectedGameObject(nullptr);
        c.press();
        EXPECT_EQ(Selected(), "panelFirst") << c.name;
    }
    EXPECT_TRUE(clicks.empty()) << "selecting is all the first press does";
}

TEST_F(NavigationTest, ASelectionThatGoesAwayPassesToTheFirstButtonLeft) {
    struct Case {
        const char* name;
        std::function<void(Button*)> remove;
    };
    // Four ways for a selected widget to stop being usable. Only the first removes the object; in
    // the others it is still there and just cannot be worked.
    const Case cases[] = {
        {"destroyed", [](Button* b) { Destroy(b->gameObject()); }},
        {"deactivated", [](Button* b) { b->gameObject()->SetActive(false); }},
        {"not interactable", [](Button* b) { b->interactable(false); }},
        {"component disabled", [](Button* b) { b->enabled(false); }},
    };
    for (const Case& c : cases) {
        // Held as a Ref because one of the cases destroys the object, and the test below needs to
        // see whether it still exists.
        Ref<GameObject> doomed = Add("doomed", {0, 0})->gameObject();
        Ref<GameObject> other = Add("other", {0, -100})->gameObject();
        EventSystem::SetSelectedGameObject(doomed.get());
        driver.Step();
        c.remove(doomed->GetComponent<Button>());
        // The selection moves on by itself within these frames, with no key pressed.
        driver.Step(2);
        EXPECT_EQ(Selected(), "other") << c.name;
        Destroy(other.get());
        driver.Step(2);
        EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr) << c.name << ": nothing left";
        // In three of the four cases the button outlived its removal and has to be destroyed here,
        // so that the next round starts with none.
        if (doomed) Destroy(doomed.get());
        driver.Step();
    }
    // Cleared on purpose, it stays clear.
    Add("kept", {0, 0});
    EventSystem::SetSelectedGameObject(GameObject::Find("kept"));
    driver.Step();
    EventSystem::SetSelectedGameObject(nullptr);
    driver.Step(3);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

// ---- Submit ----

TEST_F(NavigationTest, SubmitClicksOnceOnReleaseHoweverLongItIsHeld) {
    Button* b = Add("ok", {0, 0});
    EventTrace trace;
    trace.Attach(b->gameObject());
    EventSystem::SetSelectedGameObject(b->gameObject());
    Key(KeyCode::Return, true);
    // Far longer than the repeat delay of a held move, to show that Submit does not repeat.
    driver.RunFor(2.0);
    // Submit works the widget as a pointer would: it is held down and looks pressed until the key
    // comes up, and only the release clicks.
    EXPECT_TRUE(b->isPointerDown());
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_TRUE(clicks.empty());
    Key(KeyCode::Return, false);
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    EXPECT_EQ(trace.Count("down"), 1);
    EXPECT_EQ(trace.Count("up"), 1);
    EXPECT_EQ(Selected(), "ok");
    Pad(GamepadButton::A);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(NavigationTest, SubmitFlipsTogglesAndSlidingToggles) {
    Toggle* check = DefaultControls::CreateToggle("check", canvas->transform(), "Sound", {160, 30});
    SlidingToggle* slide = DefaultControls::CreateSlidingToggle("slide", canvas->transform());
    // Moved 100 below the toggle, so that the Down arrow can go from one to the other.
    slide->GetComponent<RectTransform>()->anchoredPosition({0, -100});
    // One starts on and the other off, so between them both directions of the flip are tested.
    ASSERT_TRUE(check->isOn());
    ASSERT_FALSE(slide->isOn());
    EventSystem::SetSelectedGameObject(check->gameObject());
    Tap(KeyCode::Return);
    EXPECT_FALSE(check->isOn());
    Tap(KeyCode::DownArrow);
    ASSERT_EQ(Selected(), "slide");
    Tap(KeyCode::Return);
    EXPECT_TRUE(slide->isOn());
}

TEST_F(NavigationTest, AWidgetThatGoesWhileSubmitIsHeldIsNotClicked) {
    Button* b = Add("ok", {0, 0});
    EventSystem::SetSelectedGameObject(b->gameObject());
    Key(KeyCode::Return, true);
    // The widget disappears between press and release, so the release has nothing to click.
    b->gameObject()->SetActive(false);
    Key(KeyCode::Return, false);
    // Brought back to show that the press was dropped for good: no late click, and no button left
    // looking held.
    b->gameObject()->SetActive(true);
    driver.Step();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(b->isPointerDown());
}

TEST_F(NavigationTest, CancelClicksTheTopmostCancelButtonAndNothingWhenThereIsNone) {
    Add("plain", {0, 100});
    // "plain" is not marked as a cancel button, so Escape passes it by.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(clicks.empty());
    Add("back", {0, 0})->isCancel(true);
    Canvas* top = MakeCanvas(3, "Top");
    // "back" is a cancel button too, but on a lower canvas. Clicking "close" does not remove it
    // here, so the second press finds it again.
    Add("close", {200, 0}, {60, 60}, top->transform())->isCancel(true);
    Tap(KeyCode::Escape);
    Pad(GamepadButton::B);
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "close"}));
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr) << "Cancel does not move the selection";
}

TEST_F(NavigationTest, ADialogOpensWithItsDefaultButtonSelectedSoOneReturnAnswersIt) {
    Add("behind", {0, -150});
    Canvas* dialog = MakeCanvas(10, "Dialog");
    DefaultControls::Stretch(MakeBox("dim", dialog->transform(), {})->rectTransform());
    Add("no", {-80, 0}, {100, 40}, dialog->transform());
    Add("ok", {80, 0}, {100, 40}, dialog->transform())->isDefault(true);
    // Closed before the first frame, so its default button has never had a chance to be selected.
    dialog->gameObject()->SetActive(false);
    driver.Step();
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr) << "a closed dialog selects nothing";

    // Opened twice, so that selecting the default button is shown to happen at each opening and
    // not just the first.
    for (int opening = 0; opening < 2; ++opening) {
        dialog->gameObject()->SetActive(true);
        driver.Step();
        EXPECT_EQ(Selected(), "ok") << "opening " << opening;
        Tap(KeyCode::Return);
        // Builds a list of opening + 1 copies of "ok": one click after the first round, two after
        // the second.
        EXPECT_EQ(clicks, std::vector<std::string>(static_cast<size_t>(opening + 1), "ok"));
        // Leaves the selection on "no" before closing, so the second opening has to choose "ok"
        // anew.
        Tap(KeyCode::LeftArrow);
        EXPECT_EQ(Selected(), "no") << "the keys move on from it as from any selection";
        dialog->gameObject()->SetActive(false);
        driver.Step();
    }

    // Opened under a screen that covers it, it takes the selection once it shows.
    Canvas* cover = MakeCanvas(20, "Cover");
    DefaultControls::Stretch(MakeBox("loading", cover->transform(), {})->rectTransform());
    // Starts from no selection, so that whatever is selected below comes from the dialog's default
    // button alone.
    EventSystem::SetSelectedGameObject(nullptr);
    dialog->gameObject()->SetActive(true);
    driver.Step(2);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    cover->gameObject()->SetActive(false);
    driver.Step();
    EXPECT_EQ(Selected(), "ok");
}

TEST_F(NavigationTest, CancelGoesBackOnTheTopmostOpenScreen) {
    // A menu with no back button: its back action asks to quit.
    RectTransform* menu = DefaultControls::CreateObject("Menu", canvas->transform());
    DefaultControls::Stretch(menu);
    int quitQuestions = 0;
    // A back action is a component on the screen's own object, so it counts only while that screen
    // is active.
    menu->gameObject()->AddComponent<BackAction>()->onBack = [&] { ++quitQuestions; };
    Add("play", {0, 0}, {100, 40}, menu->transform());
    // A panel opened over it with its own close button.
    RectTransform* panel = DefaultControls::CreateObject("Sign", menu->transform());
    // The panel is a child of the menu, so both are open at once, and the panel's cancel button
    // must come before the menu's back action.
    Add("close", {200, 150}, {60, 60}, panel->transform())->isCancel(true);

    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const Case presses[] = {{"escape", [&] { Tap(KeyCode::Escape); }}, {"pad B", [&] { Pad(GamepadButton::B); }}};
    for (const Case& c : presses) {
        clicks.clear();
        quitQuestions = 0;
        panel->gameObject()->SetActive(true);
        c.press();
        EXPECT_EQ(clicks, std::vector<std::string>{"close"}) << c.name << ": the open panel closes";
        EXPECT_EQ(quitQuestions, 0) << c.name;
        // The click is only recorded and closes nothing, so the test hides the panel itself.
        panel->gameObject()->SetActive(false);
        c.press();
        EXPECT_EQ(quitQuestions, 1) << c.name << ": on the menu itself, the quit question";
        EXPECT_EQ(clicks.size(), 1u) << c.name;
    }

    // A screen on a higher canvas with its own back action comes first; a hidden one not.
    Canvas* over = MakeCanvas(5, "Over");
    int overBacks = 0;
    over->gameObject()->AddComponent<BackAction>()->onBack = [&] { ++overBacks; };
    Add("overOk", {0, -150}, {100, 40}, over->transform());
    Tap(KeyCode::Escape);
    EXPECT_EQ(overBacks, 1);
    over->gameObject()->SetActive(false);
    Tap(KeyCode::Escape);
    EXPECT_EQ(overBacks, 1);
    // One question from the last round of the loop and one from this press. The press before it
    // went to the higher canvas and added none.
    EXPECT_EQ(quitQuestions, 2);
    // Covered by a screen with nothing to work (a loading overlay), the menu does not go back.
    Canvas* loading = MakeCanvas(9, "Loading");
    // This screen has neither a widget nor a back action, yet it still stops Cancel from reaching
    // the menu under it.
    DefaultControls::Stretch(MakeBox("veil", loading->transform(), {})->rectTransform());
    Tap(KeyCode::Escape);
    EXPECT_EQ(quitQuestions, 2);
    loading->gameObject()->SetActive(false);
    Tap(KeyCode::Escape);
    EXPECT_EQ(quitQuestions, 3);
    // A back action whose screen closes while Cancel is held does not run.
    Key(KeyCode::Escape, true);
    menu->gameObject()->SetActive(false);
    // Cancel acts on the release, and by then the menu is hidden.
    Key(KeyCode::Escape, false);
    EXPECT_EQ(quitQuestions, 3);
}

// ---- held moves ----

TEST_F(NavigationTest, AHeldMoveRepeatsAfterADelayOnRealTimeWhileTheGameIsFrozen) {
    // A single column, 40 from one button to the next, so each repeat moves the index up by
    // exactly one.
    for (int i = 0; i < 12; ++i) Add("b" + std::to_string(i), {0, 210.0f - 40.0f * static_cast<float>(i)}, {100, 30});
    // Stops scaled time entirely, so a repeat timed by it would never come. TearDown sets it back.
    Time::timeScale(0);
    // Turns a name such as "b4" into 4. Something must be selected, because substr(1) throws on an
    // empty string.
    auto index = [this] { return std::stoi(Selected().substr(1)); };
    Key(KeyCode::DownArrow, true);   // selects b0
    EXPECT_EQ(index(), 0);
    driver.RunFor(NavigationInput::kRepeatDelay - 0.05);
    EXPECT_EQ(index(), 0) << "no repeat before the delay";
    driver.RunFor(0.1);   // 0.45 s: the first repeat
    EXPECT_EQ(index(), 1);
    driver.RunFor(NavigationInput::kRepeatInterval * 3);   // 0.81 s: repeats at 0.52, 0.64, 0.76
    EXPECT_EQ(index(), 4);
    // Letting go ends the repeats: a whole second later the index has not moved.
    Key(KeyCode::DownArrow, false);
    driver.RunFor(1.0);
    EXPECT_EQ(index(), 4);
}

TEST_F(NavigationTest, AnArrowHeldForSteeringWhenAScreenOpensMovesNothingUntilPressedAgain) {
    Button* left = Add("steerLeft", {-300, -150});
    // Bound as a control, this button is no target, so there is nothing to select until the panel
    // brings its own buttons.
    VirtualControls::Bind("Left", left->gameObject());
    Key(KeyCode::LeftArrow, true);
    driver.RunFor(0.2);   // the screen opens before a repeat would be due
    EXPECT_TRUE(left->isPointerDown()) << "steering";
    RectTransform* panel = DefaultControls::CreateObject("Results", canvas->transform());
    for (int i = 0; i < 4; ++i)
        Add("r" + std::to_string(i), {120.0f * static_cast<float>(i) - 180.0f, 0}, {100, 40}, panel->transform());
    // Well past the repeat delay with the key still down: a press that began as steering must not
    // turn into a move.
    driver.RunFor(2.0);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    Key(KeyCode::LeftArrow, false);
    Key(KeyCode::LeftArrow, true);
    // A new press with nothing selected takes the first button in reading order, "r0" at the left
    // end of the row.
    EXPECT_EQ(Selected(), "r0");
    Key(KeyCode::LeftArrow, false);
}

// ---- how it looks, and the mouse ----

TEST_F(NavigationTest, TheSelectionShowsItsTintAndAHoveringMouseDoesNotTakeIt) {
    Button* a = Add("a", {-100, 0});
    Button* b = Add("b", {100, 0});
    // Only these two colours are changed; the unselected button is expected to be white at the
    // end.
    ColorBlock colors;
    colors.selectedColor = Color::yellow();
    colors.highlightedColor = Color::blue();
    a->colors(colors);
    b->colors(colors);
    auto settle = [&] { driver.Step(12); };   // past the fade
    EventSystem::SetSelectedGameObject(a->gameObject());
    settle();
    EXPECT_EQ(a->targetGraphic()->tintColor(), Color::yellow());
    // Offset 100 from the centre at 427 puts "b" at x = 527, and "a" at 327 in the same way.
    Input::FeedMouseMove({527, 240});
    settle();
    EXPECT_EQ(b->targetGraphic()->tintColor(), Color::blue());
    EXPECT_EQ(a->targetGraphic()->tintColor(), Color::yellow());
    Input::FeedMouseMove({327, 240});   // the mouse over the selection too
    settle();
    // With both states true at once, being selected wins over being hovered.
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Selected);
    Click({527, 240}, -1);
    EXPECT_EQ(clicks, std::vector<std::string>{"b"});
    EXPECT_EQ(Selected(), "a") << "a click works the widget but leaves the keys where they were";
    Tap(KeyCode::RightArrow);
    settle();
    // The mouse still rests on "b", so its yellow shows the selected tint taking over from the
    // blue.
    EXPECT_EQ(b->targetGraphic()->tintColor(), Color::yellow());
    EXPECT_EQ(a->targetGraphic()->tintColor(), Color::white());
}

TEST_F(NavigationTest, AnOpenDropDownListTakesTheKeysAndAnOptionIsChosenWithSubmit) {
    Dropdown* drop = DefaultControls::CreateDropdown("drop", canvas->transform(), {"Tilt", "Buttons", "Wheel"});
    Add("beside", {200, 0});
    // No option has this index, so the check below cannot pass unless a choice was reported.
    int chosen = -1;
    drop->onValueChanged.AddListener([&](int v) { chosen = v; });
    EventSystem::SetSelectedGameObject(drop->gameObject());
    Tap(KeyCode::Return);
    ASSERT_TRUE(drop->expanded());
    EXPECT_EQ(Selected(), "Item 0: Tilt") << "the list opens on the chosen option";
    // Moves within the list and changes nothing yet; the option is chosen only by the Return
    // below.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::RightArrow);   // the list's blocker keeps the button beside out of reach
    EXPECT_EQ(Selected(), "Item 1: Buttons");
    Tap(KeyCode::Return);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(drop->expanded());
    EXPECT_EQ(Selected(), "drop") << "back on the drop-down once its list has gone";
}
}  // namespace
