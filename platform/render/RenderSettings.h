#pragma once
// Scene-wide look: ambient light and linear distance fog. Scenes set these when they
// build; Reset() restores the defaults (tests, scene changes that want a clean slate).
#include "platform/math/Color.h"

class RenderSettings {
public:
    static bool fog();
    static void fog(bool on);
    static Color fogColor();
    static void fogColor(Color c);
    // Linear fog: none before fogStart, full at fogEnd (world units from the camera).
    static float fogStart();
    static void fogStart(float d);
    static float fogEnd();
    static void fogEnd(float d);
    static Color ambientLight();
    static void ambientLight(Color c);
    static void Reset();
};
