#pragma once
// The run scenes, one per map: "Play" followed by the map id.
#include <cstdint>
#include <string>

#include "scenes/run/MapLook.h"

namespace RunScenes {
constexpr int32_t kMapCount = 4;
std::string Name(int32_t mapId);
// The look of map `mapId` (0 … kMapCount − 1).
MapLook Look(int32_t mapId);
void Register();
}  // namespace RunScenes
