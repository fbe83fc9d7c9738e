#pragma once
// The spawner anchor: carries the row of lane spawners along with the player. The run
// controller enables it when the countdown ends and moves it to the player's z every
// physics step; while it is enabled its spawners make their attempts every frame.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "run/road/SpawnCar.h"

class SpawnParent : public Behaviour {
public:
    Ref<GameObject> play;                  // the player's car, set by the run controller
    std::vector<Ref<SpawnCar>> spawnCars;  // the spawners among its children

    // Answers the run controller's "this is the player" through the traffic link.
    SpawnParent();

    void Awake() override;
    void Update() override;
};
