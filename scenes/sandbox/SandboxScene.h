#pragma once
// "Sandbox": a stretch of four-lane road with a box car cruising down it under a chase
// camera, lit by a sun and fogged in the distance. It shows the renderer at work without
// the rest of the game. `extraUi` runs inside the scene's build so the UI side can add
// its widgets to the scene.
#include <functional>

inline constexpr const char* kSandboxScene = "Sandbox";

void RegisterSandboxScene(std::function<void()> extraUi = {});
