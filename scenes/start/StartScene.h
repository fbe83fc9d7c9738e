#pragma once
// "Start": the first scene and the main menu. It makes the object that lives through every
// scene — the game context (with the traffic templates as its scene data), the
// advertisement bridge that starts the services SDK, the host message receiver — and shows
// the menu, whose Play leads to "Garage".
#include <string>

inline constexpr const char* kStartScene = "Start";

namespace StartScene {
void Register();
// Where the next pass through "Start" leads straight on to, without the menu (once): a run
// scene ("Play" + map id) makes that map current first, so a launch straight into a run
// still has the game context, the car templates and the SDK. Empty restores the menu.
void ContinueTo(std::string scene);
}  // namespace StartScene
