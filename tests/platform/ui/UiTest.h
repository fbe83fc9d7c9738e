#pragma once
// A clean engine with the event system installed, no pointers or bindings left over from
// another test, and an 854 × 480 screen.
#include <string>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "tests/support/EngineFixture.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A canvas one pixel per unit.
    Canvas* MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas");
    // An image covering `r`, given from the bottom left of the parent's rectangle.
    Image* MakeBox(const std::string& name, Transform* parent, Rect r);

    // One frame with this pointer event fed before it (positions bottom-left, y up).
    void Down(Vector2 p, int pointerId = 0);
    void Move(Vector2 p, int pointerId = 0);
    void Up(Vector2 p, int pointerId = 0);
    // Down and up in one frame.
    void Click(Vector2 p, int pointerId = 0);
    void Key(KeyCode k, bool down);
};

// Names the pointer events an object gets, in order ("down", "drag", "click", ...).
struct EventTrace {
    std::vector<std::string> events;
    PointerListener* Attach(GameObject* go);
    int Count(const std::string& e) const;
};
