#pragma once
// "Garage": the garage screen over its 3D studio (the car on a turntable, an orbit
// camera), and the way on to a run: for now a plain picker of the open maps and the four
// modes stands in for the map and mode pages, with a Play button that starts a run on
// the current map (its run scene "Play" + map id, in the mode chosen for it).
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
// What the Play button does: loads the current map's run scene.
void Play();
}  // namespace GarageScene
