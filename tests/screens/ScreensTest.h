#pragma once
// A screen on the phone layout: the UI test engine (event system, 854 × 480 screen) with
// a screens canvas whose units are pixels, and pointer helpers that aim at a widget.
#include "platform/core/GameObject.h"
#include "tests/platform/ui/UiTest.h"

class ScreensTest : public UiTest {
protected:
    void SetUp() override;

    // The centre of a widget in screen pixels.
    static Vector2 CentreOf(GameObject* widget);
    // One frame each, the pointer fed before it.
    void ClickOn(GameObject* widget);
    void PressOn(GameObject* widget);
    void ReleaseOn(GameObject* widget);

    Canvas* canvas = nullptr;
    Transform* ui = nullptr;   // the canvas's transform
};
