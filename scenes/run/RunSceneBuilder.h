#pragma once
// Builds a run scene on the shared road layout in a map's look: the sun and fog, the
// ring of road segments with barriers tagged "Wall" and their recycle triggers, the lanes,
// the spawner anchor with one spawner per lane, the trigger behind the player and the
// time-pickup spawner, the traffic pool, the skid-mark renderer, the overtake trigger and
// the scene's chase mount, GamePlay, which places the player's car at scene start, and the
// screens over the run with the driving input.
#include "platform/core/Template.h"
#include "scenes/run/MapLook.h"

namespace RunSceneBuilder {
void Build(const MapLook& look);
// The time pickup: a marker tagged "AddTime" with a kinematic body and a trigger box, so
// the car's and the road's triggers see it.
Template TimePickup();
}  // namespace RunSceneBuilder
