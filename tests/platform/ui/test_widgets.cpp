/*
 * Drives the widgets with simulated pointer input and checks what they report and show. The
 * fixtures build a canvas, and the slider and dropdown ones add a widget whose change events go
 * into a vector. A test then clicks or drags at screen points worked out from the widget's size,
 * or calls setters directly, and compares the recorded events with the widget's state. Changes
 * that need frames, such as fades, slides and hover, are read only after stepping the driver.
 */
#include <gtest/gtest.h>
#include "platform/core/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GUI.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SlidingToggle.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiMesh.h"
#include "tests/platform/ui/UiTest.h"

namespace {
// Widgets on a one-pixel-per-unit canvas; each is 100 × 40 at the screen's centre
// (427, 240) unless a test moves it.
class WidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    Canvas* canvas = nullptr;
    // A 100 × 40 widget here covers x 377 to 477 and y 220 to 260. Points meant to hit or miss it
    // are chosen against that range.
    const Vector2 centre{427, 240};
};

// ---- Button ----

TEST_F(WidgetTest, ButtonListenersRunInTheOrderTheyWereAdded) {
    Button* b = DefaultControls::CreateButton("b", canvas->transform(), "Go", {100, 40});
    std::vector<int> calls;
    b->onClick.AddListener([&] { calls.push_back(1); });
    b->onClick.AddListener([&] { calls.push_back(2); });
    Click(centre);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    b->onClick.RemoveAllListeners();
    Click(centre);
    // The size is still 2 from the first click; a listener that survived the removal would have
    // made it larger.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(WidgetTest, AListenerRemovedWhileTheEventRunsStillRunsThisOnce) {
    Button* b = DefaultControls::CreateButton("b", canvas->transform(), "Go", {100, 40});
    int second = 0;
    int id = 0;
    // The remover is added first so that it runs before its victim's turn. It captures id by
    // reference because the id is not known until the next line. On the first click the victim
    // still counts once; on the second it is gone, and removing the same id again must do no harm.
    b->onClick.AddListener([&] { b->onClick.RemoveListener(id); });
    id = b->onClick.AddListener([&] { ++second; });
    Click(centre);
    Click(centre);
    EXPECT_EQ(second, 1);
}

TEST_F(WidgetTest, AButtonThatIsNotInteractableDoesNotClick) {
    Button* b = DefaultControls::CreateButton("b", canvas->transform(), "Go", {100, 40});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    b->interactable(false);
    Click(centre);
    // The button's own flag goes back on before the group's goes off, so the second click is
    // blocked by the group alone, from a parent object.
    b->interactable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable(false);
    Click(centre);
    EXPECT_EQ(clicks, 0);
    // The button reports Disabled although its own flag is on: the state combines both.
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    group->interactable(true);
    Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, TheTintFollowsHoverPressAndDisabling) {
    Button* b = DefaultControls::CreateButton("b", canvas->transform(), "Go", {100, 40});
    ColorBlock colors;
    colors.highlightedColor = Color::yellow();
    colors.pressedColor = Color::red();
    colors.disabledColor = Color::gray();
    b->colors(colors);
    Graphic* g = b->targetGraphic();
    ASSERT_NE(g, nullptr);
    auto settle = [&] { driver.Step(12); };   // past the 0.1 s fade
    Input::FeedMouseMove(centre);
    settle();
    EXPECT_EQ(g->tintColor(), Color::yellow());
    Input::FeedMouseButton(0, true, centre);
    settle();
    EXPECT_EQ(g->tintColor(), Color::red());
    // The pointer has not moved, so the release falls back to the hover colour and not to the
    // normal one.
    Input::FeedMouseButton(0, false, centre);
    settle();
    EXPECT_EQ(g->tintColor(), Color::yellow());
    b->interactable(false);
    settle();
    EXPECT_EQ(g->tintColor(), Color::gray());
}

TEST_F(WidgetTest, ASpriteSwapButtonShowsEachStatesPictureAndItsOwnWhenNormal) {
    Button* b = DefaultControls::CreateButton("b", canvas->transform(), "Go", {100, 40});
    auto* img = b->GetComponent<Image>();
    // Each call makes a new sprite on a new texture, so comparing pointers tells the pictures
    // apart.
    auto picture = [] { return Sprite::Create(std::make_shared<Texture2D>(4, 4)); };
    const auto normal = picture();
    img->sprite(normal);
    // The hover picture comes first and is left null on purpose, to reach the fallback to the
    // image's own sprite.
    SpriteState states{nullptr, picture(), picture(), picture()};
    b->spriteState(states);
    b->transition(Selectable::Transition::SpriteSwap);
    driver.Step();
    EXPECT_EQ(img->overrideSprite(), normal);
    Input::FeedMouseMove(centre);
    driver.Step();
    EXPECT_EQ(img->overrideSprite(), normal) << "no hover picture: its own";
    Input::FeedMouseButton(0, true, centre);
    driver.Step();
    EXPECT_EQ(img->overrideSprite(), states.pressedSprite);
    Input::FeedMouseButton(0, false, centre);
    // Moving the pointer off the button ends the hover, which leaves selection as the only state
    // that can choose the picture.
    Input::FeedMouseMove({5, 5});
    driver.Step();
    EventSystem::SetSelectedGameObject(b->gameObject());
    driver.Step();
    EXPECT_EQ(img->overrideSprite(), states.selectedSprite);
    b->interactable(false);
    driver.Step();
    EXPECT_EQ(img->overrideSprite(), states.disabledSprite);
    // The swap goes through overrideSprite and leaves sprite() alone; that is what lets the normal
    // state find its picture again.
    EXPECT_EQ(img->sprite(), normal) << "the image keeps its own sprite";
    EXPECT_EQ(img->tintColor(), Color::white()) << "a swap does not tint";
}

TEST_F(WidgetTest, ASlicedImageKeepsItsCornersAndStretchesTheRest) {
    // A 40 × 40 picture at 200 pixels per unit (20 × 20 units) with 10-pixel borders.
    auto tex = std::make_shared<Texture2D>(40, 40);
    auto sprite = Sprite::Create(tex, {0, 0, 40, 40}, {0.5f, 0.5f}, 200);
    sprite->border({10, 10, 10, 10});
    struct Case {
        Vector2 size;
        float corner;   // units each border takes
        size_t cells;   // too small for its borders: the corners alone, shrunk to fit
    };
    // A border is 10 of 40 pixels, a quarter of the 20-unit picture, so 5 units whatever the
    // panel's size. At 6 × 6 two borders would need 10 units, so they shrink to 3 each; nothing is
    // left between them, and nine cells become four.
    for (Case c : {Case{{100, 40}, 5, 9}, Case{{300, 200}, 5, 9}, Case{{6, 6}, 3, 4}}) {
        Image* img = DefaultControls::CreateImage("panel", canvas->transform(), c.size);
        img->sprite(sprite);
        img->type(Image::Type::Sliced);
        UiMesh mesh;
        img->BuildMesh(mesh);
        // This is fatal because front() and back() below need a mesh that has polygons.
        ASSERT_EQ(mesh.polygons.size(), c.cells) << c.size.x;
        const Rect r = img->rectTransform()->rect();
        // The first cell is the bottom-left corner, the last the top-right.
        const UiPolygon& first = mesh.polygons.front();
        // Vertex 0 is a cell's bottom-left corner and vertex 2 its top-right, so the pair gives
        // the cell's extent. Positions grow upwards while the texture's v grows downwards, which
        // is why v is 1 at the bottom.
        EXPECT_FLOAT_EQ(first.vertices[2].position.x - r.x, c.corner) << c.size.x;
        EXPECT_FLOAT_EQ(first.vertices[2].position.y - r.y, c.corner) << c.size.x;
        EXPECT_FLOAT_EQ(first.vertices[0].uv.y, 1.0f);                  // the picture's bottom edge
        EXPECT_FLOAT_EQ(first.vertices[2].uv.x, 0.25f);                 // 10 of 40 pixels in
        const UiPolygon& last = mesh.polygons.back();
        EXPECT_FLOAT_EQ(last.vertices[2].position.x, r.xMax()) << c.size.x;
        EXPECT_FLOAT_EQ(last.vertices[2].position.y, r.yMax()) << c.size.x;
        EXPECT_FLOAT_EQ(r.xMax() - last.vertices[0].position.x, c.corner) << c.size.x;
    }
}

// ---- Toggle ----

TEST_F(WidgetTest, AToggleFlipsOnClickAndShowsItsCheckMarkOnlyWhenOn) {
    Toggle* t = DefaultControls::CreateToggle("t", canvas->transform(), "Sound", {100, 40});
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    ASSERT_TRUE(t->isOn());
    Click(centre);
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic()->enabled());
    t->isOn(false);   // no change, no event
    // The quiet setter must still refresh the check mark; only the event is left out, so the list
    // below holds just the click's false.
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->graphic()->enabled());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(WidgetTest, AToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = DefaultControls::CreateToggle("a", canvas->transform(), "A", {100, 40});
    Toggle* b = DefaultControls::CreateToggle("b", canvas->transform(), "B", {100, 40});
    // This puts b at y 320 to 360, clear of a, so a click at (427, 340) can reach only b.
    b->GetComponent<RectTransform>()->anchoredPosition({0, 100});
    // A new toggle starts on. Turning b off before it joins leaves the group with one toggle on,
    // and doing so quietly keeps the step free of events.
    b->SetIsOnWithoutNotify(false);
    a->group(group);
    b->group(group);
    std::vector<std::string> log;
    a->onValueChanged.AddListener([&](bool on) { log.push_back(on ? "a on" : "a off"); });
    b->onValueChanged.AddListener([&](bool on) { log.push_back(on ? "b on" : "b off"); });
    Click(centre + Vector2{0, 100});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // The order matters: the toggle that gives way announces before the one that was clicked.
    EXPECT_EQ(log, (std::vector<std::string>{"a off", "b on"}));
    Click(centre + Vector2{0, 100});   // the only one on stays on
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff(true);
    Click(centre + Vector2{0, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
}

// ---- Slider ----

class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        slider = DefaultControls::CreateSlider("s", canvas->transform(), {220, 20});
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        // The handle slides between x = 327 and x = 527 (the track less half a handle each end).
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, TheValueIsClampedRoundedAndAnnouncedOnlyWhenItChanges) {
    slider->maxValue(10);
    slider->value(3.4f);
    slider->value(3.4f);
    slider->value(25);
    slider->wholeNumbers(true);
    slider->minValue(2);
    // Clamping made 25 into 10, which is already whole and above the new minimum, so the two
    // setters before this announce nothing. Here 6.6 rounds to 7 and is announced.
    slider->value(6.6f);
    slider->SetValueWithoutNotify(4);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(changes, (std::vector<float>{3.4f, 10.0f, 7.0f}));
    // The range is now 2 to 10, so 4 lies at (4 - 2) / (10 - 2) = 0.25. The handle and the fill
    // must follow even though the last change was quiet.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.25f);
}

TEST_F(SliderTest, APressOnTheTrackJumpsAndDraggingFollowsThePointer) {
    // The handle travels 200 units, so one unit is worth 0.005. Here (377 - 327) / 200 = 0.25, and
    // the move to 379 gives 0.26. The pointer's y leaves the track during the drag and has no
    // effect.
    Down({377, 240});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    Move({379, 260});   // the first movement already drags
    EXPECT_NEAR(slider->value(), 0.26f, 1e-4f);
    Move({700, 300});   // beyond the end
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Up({700, 300});
    // With the button up this is only a hover; were the drag still alive, the value would drop to
    // 0.
    Move({327, 240});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotJump) {
    slider->value(0.5f);   // handle centred at 427
    changes.clear();
    // The press lands 5 units right of the handle's centre, inside the handle, and that offset is
    // kept for the drag. Moving 20 units then adds 20 / 200 = 0.1. Without the offset the result
    // would be (452 - 327) / 200 = 0.625.
    Down({432, 240});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Move({452, 240});
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

// ---- Dropdown ----

class DropdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        dropdown = DefaultControls::CreateDropdown("d", canvas->transform(), {"Easy", "Normal", "Hard"}, {100, 40});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, ValueChangesAreAnnouncedOnlyOnChange) {
    dropdown->value(0);
    dropdown->value(2);
    dropdown->value(2);
    dropdown->value(7);   // clamped to the last option, which it already is
    // The quiet change makes 1 the current value, so setting 1 again is no change. The caption
    // still has to follow it.
    dropdown->SetValueWithoutNotify(1);
    dropdown->value(1);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->captionText()->text(), "Normal");
}

TEST_F(DropdownTest, ChoosingFromTheOpenedList) {
    Click(centre);
    ASSERT_TRUE(dropdown->expanded());
    EXPECT_EQ(dropdown->list()->transform()->childCount(), 3);
    // The list hangs below the dropdown, one 40-unit row per option.
    Click({427, 220 - 40 * 2 - 20});
    // The rows run down from y = 220, so the click at y = 120 hits the middle of the third, 100 to
    // 140, which is option 2.
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->captionText()->text(), "Hard");
    // The dropdown counts as closed at once, but its list object is looked for only after a frame
    // has passed.
    driver.Step();
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, AClickBesideTheListClosesItWithoutAChange) {
    Click(centre);
    ASSERT_TRUE(dropdown->expanded());
    Click({800, 450});
    EXPECT_FALSE(dropdown->expanded());
    // This point is also below the dropdown itself, so only a leftover list could react to it.
    Click({427, 220 - 20});   // where the list's first row was: nothing opens or changes
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(DropdownTest, AListWithoutRoomBelowOpensAbove) {
    // Three rows need 120 units and only 20 remain under the dropdown, so the list has to go up.
    dropdown->GetComponent<RectTransform>()->anchoredPosition({0, -200});   // 20..60
    Click({427, 40});
    ASSERT_TRUE(dropdown->expanded());
    // Corner 0 is the bottom-left and corner 1 the top-left. The list starts at the dropdown's top
    // edge, 60, and ends at 60 + 3 × 40 = 180.
    Vector3 c[4];
    dropdown->list()->GetComponent<RectTransform>()->GetWorldCorners(c);
    EXPECT_NEAR(c[0].y, 60, 1e-3f);
    EXPECT_NEAR(c[1].y, 180, 1e-3f);
}

// ---- LinkText ----

TEST_F(WidgetTest, ALinkTextOpensItsUrlWhenClicked) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    RectTransform* rt = DefaultControls::CreateObject("link", canvas->transform());
    auto* link = rt->gameObject()->AddComponent<LinkText>();
    link->text("Privacy policy");
    link->url("https://rushlane.example/privacy");
    Click(centre);
    Click({10, 10});
    // The opener is static and holds a reference to the local vector, so it must be cleared before
    // the test returns.
    Application::SetUrlOpener({});
    // One entry covers both clicks: the first opened the link, and the one in the screen's corner
    // missed it.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://rushlane.example/privacy"}));
}

// ---- SlidingToggle ----

TEST_F(WidgetTest, ASlidingToggleAnnouncesAtOnceAndSlidesOverAFifthOfASecondOfRealTime) {
    SlidingToggle* s = DefaultControls::CreateSlidingToggle("s", canvas->transform(), {60, 30});
    std::vector<bool> changes;
    s->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    RectTransform* knob = s->knob();
    EXPECT_EQ(knob->anchoredPosition(), s->offPosition());
    Time::timeScale(0);   // a paused game: the switch still slides
    Click(centre);
    EXPECT_TRUE(s->isOn());
    // No frame has run since the click, so the event cannot be waiting for the knob to arrive.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // Five steps must land inside the slide and the eight after them must finish it. The wide
    // bounds leave the exact curve open.
    driver.Step(5);
    EXPECT_GT(s->knobPosition(), 0.2f);
    EXPECT_LT(s->knobPosition(), 0.8f);
    EXPECT_GT(knob->anchoredPosition().x, s->offPosition().x);
    EXPECT_LT(knob->anchoredPosition().x, s->onPosition().x);
    driver.Step(8);
    EXPECT_EQ(s->knobPosition(), 1.0f);
    EXPECT_EQ(knob->anchoredPosition(), s->onPosition());
    s->SetIsOnWithoutNotify(false);
    // No step comes between the quiet setter and this check, so the knob has to jump there instead
    // of sliding.
    EXPECT_EQ(knob->anchoredPosition(), s->offPosition());
    EXPECT_EQ(changes.size(), 1u);
}
}  // namespace
