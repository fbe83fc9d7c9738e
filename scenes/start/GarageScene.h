#pragma once
// "Garage", for now: a plain screen to pick one of the open maps and one of the four
// modes, and a Play button that starts a run on the current map (its run scene "Play" +
// map id, in the mode chosen for it). Buying cars and opening maps come with the real
// garage and map screens.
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
