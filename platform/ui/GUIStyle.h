#pragma once
// How the immediate-mode GUI draws a control: text size, colour, placement and a
// background fill.
#include "platform/math/Color.h"
#include "platform/ui/FontStyle.h"
#include "platform/ui/TextAnchor.h"

struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    FontStyle fontStyle = FontStyle::Normal;
    Color background = Color::clear();

    static GUIStyle label() { return {}; }
    static GUIStyle button() {
        GUIStyle s;
        s.alignment = TextAnchor::MiddleCenter;
        s.background = {0.25f, 0.25f, 0.25f, 0.85f};
        return s;
    }
    static GUIStyle box() {
        GUIStyle s;
        s.alignment = TextAnchor::UpperCenter;
        s.background = {0.0f, 0.0f, 0.0f, 0.6f};
        return s;
    }
};
