#pragma once
// The tints a selectable lays over its target graphic in each state.
#include "platform/math/Color.h"

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;   // seconds of real time

    static ColorBlock defaultColorBlock() { return {}; }
};
