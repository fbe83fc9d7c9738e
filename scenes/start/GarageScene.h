#pragma once
// "Garage", for now: a plain screen with one button that starts a run on the current map
// (its run scene "Play" + map id, in the mode chosen for it).
#include <string>

inline constexpr const char* kGarageScene = "Garage";

namespace GarageScene {
void Register();
// The run scene of the current map ("Play0" without a catalogue).
std::string CurrentRunScene();
// What the button does: loads the current map's run scene.
void Play();
}  // namespace GarageScene
