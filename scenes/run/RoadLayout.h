#pragma once
// The road every run scene is laid out on: four 3.5 m lanes along +z with the oncoming
// pair (lanes 0 and 1) left of x = -1, a ring of five segments, and the spawner row,
// the trigger behind the player and the pickup spawner riding with the player.
#include <array>

namespace RoadLayout {
constexpr float kLaneWidth = 3.5f;
constexpr int kLaneCount = 4;
// x of each lane's centre, index = lane.
constexpr std::array<float, kLaneCount> kLaneX = {-5.25f, -1.75f, 1.75f, 5.25f};
constexpr float kRoadHalfWidth = kLaneWidth * kLaneCount * 0.5f;
constexpr float kShoulder = 1.0f;                     // paved strip outside the edge line
constexpr float kBarrierX = kRoadHalfWidth + kShoulder + 0.3f;

// Five segments of 120 m: the ring always shows at least 180 m of road ahead and 60 m
// behind (the two segments moved last stay hidden, far ahead), past the fog either way.
constexpr int kSegmentCount = 5;
constexpr float kSegmentLength = 120.0f;
// The road's root sits one segment back, so the player starts on segment 1 with road
// behind the chase camera.
constexpr float kRoadStartZ = -kSegmentLength;
constexpr float kNextRoadTriggerZ = kSegmentLength * 0.5f;   // local z in each segment

// The player starts in lane 2, on the side that never sees oncoming traffic.
constexpr float kStartX = kLaneX[2];

// Relative to the spawner anchor (which keeps the start x and follows the car's z).
constexpr float kSpawnerZ = 150.0f;            // cars appear inside the fog
constexpr float kHideZ = -40.0f;               // cars fallen this far behind go back to the pool
constexpr float kPickupZ = 130.0f;             // time pickups are placed this far ahead
constexpr float kPickupLength = 26.0f;         // a time pickup's depth along the road
constexpr int kPickupRings = 5;                // glowing rings along it
}  // namespace RoadLayout
