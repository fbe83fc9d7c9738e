#pragma once
// One lane's spawn point, a trigger volume under the spawner anchor. At random intervals it
// takes a car from the pool and places it in its lane, unless the road already holds the
// most cars allowed or a traffic car is still inside its volume.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "run/road/Way.h"

class SpawnCar : public Behaviour {
public:
    static constexpr float kFirstDelayMax = 10.0f;   // s: first attempt 0..10 s after spawning starts
    static constexpr float kDelayMin = 2.0f;         // s: later attempts 2..5 s apart
    static constexpr float kDelayMax = 5.0f;

    ::Way way = ::Way::One;                               // scene data
    float timer = 0.0f;                                   // s since the last attempt
    float restime = Random::Range(0.0f, kFirstDelayMax);  // s until the next attempt
    bool can = true;                                      // no traffic car inside the volume
    std::vector<Ref<GameObject>> aiList;                  // traffic cars inside the volume

    // One attempt's worth of waiting: called by the anchor every frame while it is enabled.
    void Spawn();

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
