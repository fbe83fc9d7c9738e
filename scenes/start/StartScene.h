#pragma once
// "Start": the first scene. It makes the object that lives through every scene — the game
// context (with the traffic templates as its scene data), the advertisement bridge that
// starts the services SDK, the host message receiver — and then moves on to "Garage".
inline constexpr const char* kStartScene = "Start";

namespace StartScene {
void Register();
}  // namespace StartScene
