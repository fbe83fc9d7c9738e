/*
 * Checks how the UI finds the object under a pointer and which callbacks it then gets, in which
 * order. A test lays out boxes or buttons on the fixture's canvas, feeds pointer input one frame
 * at a time and compares the trace, click counts or button state. Pointers are followed by id, so
 * the object that took a press matters for later moves and for the release, wherever those happen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTest.h"

namespace {
using Events = std::vector<std::string>;

class RoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    Canvas* canvas = nullptr;
};

TEST_F(RoutingTest, TheLastSiblingDrawnIsOnTop) {
    Image* a = MakeBox("a", canvas->transform(), {100, 100, 100, 100});
    Image* b = MakeBox("b", canvas->transform(), {150, 150, 100, 100});
    EventTrace ta, tb;
    ta.Attach(a->gameObject());
    tb.Attach(b->gameObject());
    // The boxes overlap from 150 to 200 on both axes, so (175, 175) lies in both and only drawing
    // order decides.
    Click({175, 175});
    EXPECT_EQ(tb.Count("click"), 1);
    EXPECT_EQ(ta.Count("down"), 0);

    // As first sibling b is drawn before a, so the same point now belongs to a.
    b->transform()->SetAsFirstSibling();
    Click({175, 175});
    EXPECT_EQ(ta.Count("click"), 1);
    EXPECT_EQ(tb.Count("click"), 1);
    // Where they do not overlap each gets its own.
    Click({120, 120});
    EXPECT_EQ(ta.Count("click"), 2);
}

TEST_F(RoutingTest, DepthFirstOrderPutsAChildAboveItsParentAndBelowLaterSiblings) {
    Image* parent = MakeBox("parent", canvas->transform(), {0, 0, 200, 200});
    Image* child = MakeBox("child", parent->transform(), {50, 50, 100, 100});
    Image* later = MakeBox("later", canvas->transform(), {100, 100, 100, 100});
    auto top = [](Vector2 p) { return GraphicRaycaster::Raycast(p).gameObject.get(); };
    EXPECT_EQ(top({60, 60}), child->gameObject());
    // (120, 120) lies in all three boxes. The child is drawn after its parent but before the
    // parent's next sibling, so the later box wins.
    EXPECT_EQ(top({120, 120}), later->gameObject());
    EXPECT_EQ(top({10, 10}), parent->gameObject());
    // RaycastAll returns the covered boxes as well, not just the top one.
    EXPECT_EQ(GraphicRaycaster::RaycastAll({120, 120}).size(), 3u);
}

TEST_F(RoutingTest, HigherSortingOrderCanvasesAreHitFirst) {
    Canvas* front = MakeCanvas(5, "front");
    Canvas* back = MakeCanvas(0, "back");   // created later, drawn earlier
    Image* f = MakeBox("f", front->transform(), {0, 0, 100, 100});
    MakeBox("b", back->transform(), {0, 0, 100, 100});
    EXPECT_EQ(GraphicRaycaster::Raycast({50, 50}).gameObject.get(), f->gameObject());
    // With -1 the front canvas falls below the back canvas at 0, so the order is read afresh at
    // each raycast and not fixed at creation.
    front->sortingOrder(-1);
    EXPECT_NE(GraphicRaycaster::Raycast({50, 50}).gameObject.get(), f->gameObject());
}

// One way of making a graphic transparent to pointers, with the name shown for it in the test
// output.
struct PassThrough {
    const char* name;
    std::function<void(Image*)> apply;
};

class PassThroughTest : public RoutingTest, public ::testing::WithParamInterface<PassThrough> {};

// Two boxes cover the same area and the later one would take the press. Once the parameter has
// been applied to it, the click must arrive at the one behind.
TEST_P(PassThroughTest, LetsThePressReachWhatIsBehind) {
    Image* back = MakeBox("back", canvas->transform(), {0, 0, 100, 100});
    Image* front = MakeBox("front", canvas->transform(), {0, 0, 100, 100});
    EventTrace t;
    t.Attach(back->gameObject());
    GetParam().apply(front);
    Click({50, 50});
    EXPECT_EQ(t.Count("click"), 1);
}

// The names become part of the test names, so they may hold only letters and digits and must
// differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Blockers, PassThroughTest,
    ::testing::Values(PassThrough{"NotARaycastTarget", [](Image* i) { i->raycastTarget(false); }},
                      PassThrough{"Inactive", [](Image* i) { i->gameObject()->SetActive(false); }},
                      PassThrough{"Disabled", [](Image* i) { i->enabled(false); }},
                      PassThrough{"GroupLetsRaysThrough",
                                  [](Image* i) { i->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, AGraphicWithoutHandlersBlocksWhatIsBehindIt) {
    Button* button = DefaultControls::CreateButton("button", canvas->transform(), "Go", {100, 100});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    DefaultControls::CreateImage("cover", canvas->transform(), {100, 100});
    // Both controls are centred on the 854 × 480 screen, so (427, 240) is the middle of each. The
    // cover was created later and lies on top; it takes the hit although it has no handler.
    Click({427, 240});
    EXPECT_EQ(clicks, 0);
}

TEST_F(RoutingTest, APressBubblesUpToTheNearestHandler) {
    Image* panel = MakeBox("panel", canvas->transform(), {0, 0, 300, 300});
    MakeBox("icon", panel->transform(), {10, 10, 50, 50});
    EventTrace t;
    t.Attach(panel->gameObject());
    // (20, 20) hits the icon, which has no listener, so the events go up to the panel. The exit at
    // the end comes from the finger lifting, not from a move.
    Click({20, 20});
    EXPECT_EQ(t.events, (Events{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(EventSystem::pointer(0), nullptr);   // a finger is forgotten once it lifts
}

TEST_F(RoutingTest, AWheelKeepsThePointerWhileItDragsOutside) {
    Image* wheel = MakeBox("wheel", canvas->transform(), {100, 100, 100, 100});
    EventTrace t;
    auto* l = t.Attach(wheel->gameObject());
    Vector2 dragged;
    // This replaces the callback set by Attach, so it has to record "drag" itself to keep the
    // trace complete.
    l->onDrag = [&](PointerEventData& e) {
        t.events.push_back("drag");
        dragged += e.delta;
        EXPECT_EQ(e.pointerPress.get(), wheel->gameObject());
    };
    Down({150, 150});
    // A move of 20 pixels passes the drag threshold, so the drag begins here and its first delta
    // is (20, 0).
    Move({170, 150});
    Move({400, 300});   // far outside
    Move({420, 320});
    Up({420, 320});
    // Leaving the box gives an exit but does not end the drag, and the up comes before the end of
    // the drag.
    EXPECT_EQ(t.events, (Events{"enter", "down", "begin", "drag", "exit", "drag", "drag", "up", "end"}));
    // The deltas add up to (20, 0) + (230, 150) + (20, 20) = (270, 170), so no movement is lost,
    // not even the one that started the drag.
    EXPECT_EQ(dragged, Vector2(270, 170));
}

TEST_F(RoutingTest, AHeldButtonGetsItsUpAfterThePointerLeftButNoClick) {
    Button* pedal = DefaultControls::CreateButton("pedal", canvas->transform(), "", {100, 100});
    int clicks = 0;
    pedal->onClick.AddListener([&] { ++clicks; });
    Down({427, 240});
    // Ten frames without any pointer event must not release the button.
    driver.Step(10);
    EXPECT_TRUE(pedal->isPointerDown());
    // The button covers 377 to 477 by 190 to 290, so this point is well outside it. The press
    // stays with the button until the up.
    Move({700, 400});
    EXPECT_TRUE(pedal->isPointerDown());
    Up({700, 400});
    EXPECT_FALSE(pedal->isPointerDown());
    EXPECT_EQ(clicks, 0);
}

TEST_F(RoutingTest, AClickNeedsTheDownAndTheUpOverTheSameWidget) {
    Image* a = MakeBox("a", canvas->transform(), {0, 0, 100, 100});
    Image* b = MakeBox("b", canvas->transform(), {200, 0, 100, 100});
    EventTrace ta, tb;
    ta.Attach(a->gameObject());
    tb.Attach(b->gameObject());
    Down({50, 50});
    // The release is over b, but the up goes to a, which was pressed. Nobody gets a click, and b
    // hears of neither press nor release.
    Up({250, 50});
    EXPECT_EQ(ta.Count("up"), 1);
    EXPECT_EQ(ta.Count("click"), 0);
    EXPECT_EQ(tb.Count("up") + tb.Count("click") + tb.Count("down"), 0);

    // Leaving and coming back before the up still clicks.
    Down({50, 50}, 1);
    // Only the positions of the down and the up decide about the click; being over b in between
    // does not cancel it.
    Move({250, 50}, 1);
    Move({60, 60}, 1);
    Up({60, 60}, 1);
    EXPECT_EQ(ta.Count("click"), 1);
}

struct ThresholdCase {
    float distance;
    bool drags;
};

class DragThresholdTest : public RoutingTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThresholdTest, ADragStartsPastTenPixels) {
    Image* item = MakeBox("item", canvas->transform(), {0, 0, 400, 400});
    EventTrace t;
    t.Attach(item->gameObject());
    Down({100, 100});
    // The factors 0.6 and 0.8 make the move exactly as long as the distance, since 0.36 + 0.64 =
    // 1. For 10.5 that is (6.3, 8.4). Both axes stay under 10, so the threshold must apply to the
    // length and not to one axis.
    Move({100 + GetParam().distance * 0.6f, 100 + GetParam().distance * 0.8f});
    EXPECT_EQ(t.Count("begin"), GetParam().drags ? 1 : 0);
    EXPECT_EQ(t.Count("drag"), GetParam().drags ? 1 : 0);
    Up({100, 100});
    EXPECT_EQ(t.Count("end"), GetParam().drags ? 1 : 0);
    EXPECT_EQ(t.Count("click"), 1);   // dragging within the widget still ends in a click
}

// 9.5 and 10.5 lie close on either side of the ten-pixel limit; 5 and 40 are clear cases.
INSTANTIATE_TEST_SUITE_P(Distances, DragThresholdTest,
                         ::testing::Values(ThresholdCase{5, false}, ThresholdCase{9.5f, false},
                                           ThresholdCase{10.5f, true}, ThresholdCase{40, true}));

// Drags from the first movement, like a slider.
class EagerDrag : public Behaviour, public IDragHandler, public IInitializePotentialDragHandler {
public:
    int drags = 0;
    void OnDrag(PointerEventData&) override { ++drags; }
    // This has to be called before the threshold is tested, as clearing the flag later would not
    // help the first small move.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
};

TEST_F(RoutingTest, AHandlerCanTurnTheThresholdOff) {
    Image* knob = MakeBox("knob", canvas->transform(), {0, 0, 100, 100});
    auto* eager = knob->gameObject()->AddComponent<EagerDrag>();
    Down({50, 50});
    // Two pixels are far below the usual ten, so a drag here proves that the flag was honoured.
    Move({52, 50});
    EXPECT_EQ(eager->drags, 1);
}

// Only drags, like a scrolling list.
class DragOnly : public Behaviour, public IDragHandler {
public:
    int drags = 0;
    void OnDrag(PointerEventData&) override { ++drags; }
};

TEST_F(RoutingTest, ADragHandlerAboveThePressedWidgetTakesThePointerOver) {
    Image* list = MakeBox("list", canvas->transform(), {0, 0, 300, 300});
    auto* scroll = list->gameObject()->AddComponent<DragOnly>();
    Button* entry = DefaultControls::CreateButton("entry", list->transform(), "", {100, 100});
    int clicks = 0;
    entry->onClick.AddListener([&] { ++clicks; });
    entry->GetComponent<RectTransform>()->anchoredPosition({0, 0});   // centred on (150, 150)
    Down({150, 150});
    EXPECT_TRUE(entry->isPointerDown());
    // The entry covers 100 to 200 on both axes, so (150, 180) is still over it. It loses the press
    // because the 30-pixel move starts a drag on the list, not because the pointer left.
    Move({150, 180});
    EXPECT_FALSE(entry->isPointerDown());
    EXPECT_EQ(scroll->drags, 1);
    // The up is over the entry where the press began, yet it gives no click, since the list had
    // taken the pointer.
    Up({150, 150});
    EXPECT_EQ(clicks, 0);
}

TEST_F(RoutingTest, TheMouseEntersAndLeavesButAParentUnderBothStaysEntered) {
    Image* bar = MakeBox("bar", canvas->transform(), {0, 0, 400, 100});
    Image* left = MakeBox("left", bar->transform(), {0, 0, 100, 100});
    Image* right = MakeBox("right", bar->transform(), {200, 0, 100, 100});
    EventTrace tb, tl, tr;
    tb.Attach(bar->gameObject());
    tl.Attach(left->gameObject());
    tr.Attach(right->gameObject());
    // The mouse is fed directly because the fixture's helpers act as fingers with ids from 0. It
    // can hover without a press.
    Input::FeedMouseMove({50, 50});
    driver.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::FeedMouseMove({250, 50});
    driver.Step();
    Input::FeedMouseMove({600, 300});
    driver.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // Going from left to right stays within the bar's children, so the bar must not get an exit
    // and a second enter. It is left only at (600, 300).
    EXPECT_EQ(tb.events, (Events{"enter", "exit"}));
    EXPECT_EQ(tl.events, (Events{"enter", "exit"}));
    EXPECT_EQ(tr.events, (Events{"enter", "exit"}));
}

TEST_F(RoutingTest, TwoFingersHoldTwoButtonsIndependently) {
    Button* left = DefaultControls::CreateButton("left", canvas->transform(), "", {100, 100});
    Button* right = DefaultControls::CreateButton("right", canvas->transform(), "", {100, 100});
    // Offsets count from the centre at x = 427, so the buttons sit at 227 and 627.
    left->GetComponent<RectTransform>()->anchoredPosition({-200, 0});
    right->GetComponent<RectTransform>()->anchoredPosition({200, 0});
    Down({227, 240}, 0);
    Down({627, 240}, 1);
    EXPECT_TRUE(left->isPointerDown());
    EXPECT_TRUE(right->isPointerDown());
    // Lifting finger 0 must release only the button it pressed; finger 1 still holds the other.
    Up({227, 240}, 0);
    EXPECT_FALSE(left->isPointerDown());
    EXPECT_TRUE(right->isPointerDown());
}

TEST_F(RoutingTest, ADestroyedPressTargetIsSimplyForgotten) {
    Image* item = MakeBox("item", canvas->transform(), {0, 0, 100, 100});
    EventTrace t;
    t.Attach(item->gameObject());
    Down({50, 50});
    Destroy(item->gameObject());
    // A frame runs with the object destroyed and the finger still down, before the move and the up
    // arrive.
    driver.Step();
    Move({80, 80});
    Up({80, 80});
    // The trace lives in the test, not on the object, so it can still be read. No up, click or
    // exit is sent for a target that is gone.
    EXPECT_EQ(t.events, (Events{"enter", "down"}));
}
}  // namespace
