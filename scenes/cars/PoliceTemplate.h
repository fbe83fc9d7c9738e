#pragma once
// The police pursuer of the maps that have one: a patrol car in black and white with a
// light bar (a blue and a red beacon that turn), two wheel axles, a looping siren, trigger
// colliders tagged "Police" (it never strikes the player, it only lights the near-miss
// markers) and, beside it, the carrier of its lane markers, which must not ride with the
// car sideways and so is a sibling rather than a child.
#include <span>

#include "platform/core/Template.h"
#include "platform/physics/Physics.h"
#include "run/traffic/PoliceCar.h"
#include "scenes/traffic/TrafficTemplates.h"

class PoliceTemplate {
public:
    // Road furniture that closes a lane to the pursuer (road works, a broken-down car) goes
    // on this layer; the traffic and player rays do not see it.
    static constexpr int kRoadFurnitureLayer = 13;
    static constexpr const char* kRoadFurnitureLayerName = "RoadFurniture";
    static constexpr const char* kSirenClip = "Sounds/Siren";
    static constexpr const char* kName = "Police";

    static_assert(PoliceCar::kLaneRayLayers ==
                      (Physics::IgnoreRaycastLayer | (1 << TrafficTemplates::kLayer) | (1 << kRoadFurnitureLayer)),
                  "the lane rays see the engine's ignore-raycast layer, traffic and road furniture");

    // Names the road-furniture layer; Build does it too.
    static void NameLayers();
    // A root "Police" holding the car ("PoliceCar", at the root's origin) and its marker
    // carrier ("PoliceRoad", 2 m behind) with one marker per lane at the lane's x, at most
    // four. Instantiate it at x = 0 so the markers lie on the lanes, then place the car.
    static Template Build(std::span<const float> laneX);
};
