/*
 * Keeps one set of look settings for the whole program, which the scene pass reads each time it
 * draws a camera's items.
 */
#include "platform/render/RenderSettings.h"

namespace {
struct Settings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0, fogEnd = 300;
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    std::optional<Color> sky;
};
// The instance is created at first use, so a setter called during static initialisation still
// finds it built.
Settings& S() {
    static Settings s;
    return s;
}
}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::fog(bool on) { S().fog = on; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::fogColor(Color c) { S().fogColor = c; }
float RenderSettings::fogStart() { return S().fogStart; }
void RenderSettings::fogStart(float d) { S().fogStart = d; }
float RenderSettings::fogEnd() { return S().fogEnd; }
void RenderSettings::fogEnd(float d) { S().fogEnd = d; }
Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::ambientLight(Color c) { S().ambient = c; }
std::optional<Color> RenderSettings::skyColor() { return S().sky; }
void RenderSettings::skyColor(std::optional<Color> c) { S().sky = c; }
// Assigning a fresh Settings restores every member initialiser above, which also leaves the sky
// unset.
void RenderSettings::Reset() { S() = Settings{}; }

