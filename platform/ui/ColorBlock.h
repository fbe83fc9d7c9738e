#pragma once
// The tints a selectable lays over its target graphic in each state.
#include "platform/math/Color.h"

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Unlike the hover tint it must read at a glance: it is the only cue of where the
    // keys are.
    Color selectedColor{1.0f, 0.8f, 0.3f, 1.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;   // seconds of real time

    static ColorBlock defaultColorBlock() { return {}; }
};
