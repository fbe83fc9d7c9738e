/*
 * Collects the lane spawners below this object once, then passes each frame's update on to them.
 */
#include "run/road/SpawnParent.h"

#include "run/traffic/TrafficLink.h"

SpawnParent::SpawnParent() {
    TrafficLink::setPlayer = [](Behaviour* anchor, GameObject* player) {
        // The handler works on the anchor it is given, so it does not matter which instance
        // installed it.
        if (auto* self = dynamic_cast<SpawnParent*>(anchor)) self->play = player;
    };
}

void SpawnParent::Awake() {
    spawnCars.clear();
    for (SpawnCar* s : GetComponentsInChildren<SpawnCar>(true)) spawnCars.emplace_back(s);
}

void SpawnParent::Update() {
    for (const Ref<SpawnCar>& s : spawnCars)
        if (s) s->Spawn();
}
