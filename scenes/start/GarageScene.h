#pragma once
// "Garage": the garage screen over its 3D studio (the car on a turntable, an orbit
// camera), whose PLAY opens the map and mode selection (MapViewPresenter), where maps
// are chosen and bought and Play starts the run.
#include <string>

#include "progress/ModeType.h"

inline constexpr const char* kGarageScene = "Garage";

namespace GarageScene {
void Register();
// The run scene of the current map ("Play0" without a catalogue).
std::string CurrentRunScene();
// Makes map `mapId` current; false (and no change) when it is locked or unknown.
bool SelectMap(int mapId);
// Sets the current map's mode.
void SelectMode(ModeType mode);
// Loads the current map's run scene at once (the headless runner's and the tests' way
// past the map page's fade and loader).
void Play();
}  // namespace GarageScene
