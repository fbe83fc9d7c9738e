#pragma once
// Scene-wide look: ambient light, linear distance fog and the sky. Scenes set these when
// they build; Reset() restores the defaults (tests, scene changes that want a clean slate).
#include <optional>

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
    // The sky that cameras clearing with CameraClearFlags::Skybox show; unset, they show
    // their own background colour.
    static std::optional<Color> skyColor();
    static void skyColor(std::optional<Color> c);
    static void Reset();
};
