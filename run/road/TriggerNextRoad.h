#pragma once
// A trigger on a road segment: the player driving through it moves the rearmost segment ahead.
#include "platform/core/Behaviour.h"

class TriggerNextRoad : public Behaviour {
public:
    void OnTriggerEnter(Collider* other) override;
};
