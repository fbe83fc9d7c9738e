#pragma once
// The time-pickup spawner of Timer runs: one pickup, placed again in a random lane at this
// spawner's y and z once it has been hidden (collected or left behind) and 5 s have passed
// since it was last placed. The scene keeps it disabled; it enables itself in Timer runs.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

class SpawnTime : public Behaviour {
public:
    float timer = 0.0f;
    float restartime = 5.0f;      // s between placements, at the least
    Template addTime;             // scene data: the pickup
    Ref<GameObject> go;           // the one pickup
    std::vector<float> roadWay;   // lane x positions, from the road
    Vector3 pos;                  // where the pickup was placed last

    void Awake() override;
    void Start() override;
    void Update() override;
};
