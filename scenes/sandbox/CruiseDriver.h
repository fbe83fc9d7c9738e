#pragma once
// Drives its object straight ahead at a steady speed and rolls the wheels to match.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

class CruiseDriver : public Behaviour {
public:
    float speed = 8.0f;          // metres per second
    float wheelRadius = 0.35f;
    // Wheels spin about their own y axis (a cylinder's axle).
    std::vector<Ref<Transform>> wheels;

    void Update() override;
};
