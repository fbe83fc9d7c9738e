/*
 * Implements the shared fixture for UI tests: it resets input, the event system and the screen
 * size around a test, builds canvases and boxes at plain pixel positions, and feeds pointer or key
 * input followed by one frame. EventTrace records the callbacks that result, so a test can compare
 * their exact order.
 */
#include "tests/platform/ui/UiTest.h"

#include <algorithm>

#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"

void UiTest::SetUp() {
    EngineTest::SetUp();
    Input::Reset();
    EventSystem::Install();
    EventSystem::Reset();
    // Positions in the tests depend on this size: a centred control sits at (427, 240).
    Screen::SetSize(854, 480);
}

void UiTest::TearDown() {
    // The engine goes down first, then the shared event and input state is cleared, so nothing
    // from this test's objects is carried on.
    EngineTest::TearDown();
    EventSystem::Reset();
    Input::Reset();
    Screen::SetSize(1280, 720);
}

Canvas* UiTest::MakeCanvas(int sortingOrder, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder(sortingOrder);
    return canvas;
}

// With anchors and pivot all at (0, 0), the anchored position is the box's bottom left corner. A
// rectangle of {150, 150, 100, 100} thus covers 150 to 250 on both axes.
Image* UiTest::MakeBox(const std::string& name, Transform* parent, Rect r) {
    RectTransform* rt = DefaultControls::CreateObject(name, parent);
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->pivot({0, 0});
    rt->anchoredPosition(r.position());
    rt->sizeDelta(r.size());
    return rt->gameObject()->AddComponent<Image>();
}

void UiTest::Down(Vector2 p, int id) {
    Input::FeedPointer({PointerEvent::Type::Down, id, p});
    driver.Step();
}
void UiTest::Move(Vector2 p, int id) {
    Input::FeedPointer({PointerEvent::Type::Move, id, p});
    driver.Step();
}
void UiTest::Up(Vector2 p, int id) {
    Input::FeedPointer({PointerEvent::Type::Up, id, p});
    driver.Step();
}
// Both events are fed before the one step, so the event system must handle a press and its release
// within a single frame.
void UiTest::Click(Vector2 p, int id) {
    Input::FeedPointer({PointerEvent::Type::Down, id, p});
    Input::FeedPointer({PointerEvent::Type::Up, id, p});
    driver.Step();
}
void UiTest::Key(KeyCode k, bool down) {
    Input::FeedKey(k, down);
    driver.Step();
}

// The callbacks keep a pointer to this trace, so it must stay in place and outlive the events sent
// to the object. They hold the names as bare pointers, which works because these are string
// literals.
PointerListener* EventTrace::Attach(GameObject* go) {
    auto* l = go->AddComponent<PointerListener>();
    auto log = [this](const char* what) { return [this, what](PointerEventData&) { events.push_back(what); }; };
    l->onDown = log("down");
    l->onUp = log("up");
    l->onClick = log("click");
    l->onEnter = log("enter");
    l->onExit = log("exit");
    l->onBeginDrag = log("begin");
    l->onDrag = log("drag");
    l->onEndDrag = log("end");
    return l;
}

// Counts exact matches, so "drag" does not include "begin" or "end".
int EventTrace::Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
}
