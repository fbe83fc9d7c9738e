#pragma once
// Keeps a repeating strip (the road) under a moving target: the strip jumps forward by
// whole periods, so its pattern never visibly moves and it never runs out.
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

class StripFollower : public Behaviour {
public:
    Ref<Transform> target;
    float period = 12.0f;   // metres after which the strip's pattern repeats

    void LateUpdate() override;
};
