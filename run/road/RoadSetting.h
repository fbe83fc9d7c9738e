#pragma once
// The endless road: a ring of segments, of which the rearmost is moved ahead each time the
// player drives through a segment's trigger. Also holds the lanes' x positions for the
// traffic and the pickup spawner. The segments, lane positions, `distance` and `b` are
// scene data.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

class RoadSetting : public Behaviour {
public:
    // With fewer segments nothing is shown or hidden, only moved.
    static constexpr int32_t kMinRingForHiding = 5;

    // The road of the live run scene (the newest one created).
    static inline Ref<RoadSetting> Instance;

    std::vector<Ref<GameObject>> roads;   // in recycling order
    std::vector<float> roadWay;           // x of each lane, index = Way
    int32_t currentRoad = 0;              // next segment to move
    float distance = 0.0f;                // how far a segment moves along its local z
    Vector3 v;                            // the moved segment's new local position
    bool b = false;                       // move towards -z instead of +z

    RoadSetting() { Instance = this; }

    // Moves segment `currentRoad` ahead by `distance` and advances to the next one. With a
    // ring of five or more, the moved segment and the one moved before it stay hidden until
    // the next recycling.
    void SetNextRoad();
};
