#pragma once
// The trigger behind the player: traffic cars that reach it go back to the pool, and a time
// pickup left behind is hidden (so its spawner can place it again).
#include "platform/core/Behaviour.h"

class TriggerHideCar : public Behaviour {
public:
    void OnTriggerEnter(Collider* other) override;
};
