#pragma once
// Sits under a rear wheel and turns the car's skid state into skid-mark strips.
#include <cstdint>

#include "platform/core/Behaviour.h"

class Skidmarks;

class LineWheel : public Behaviour {
public:
    bool skiding = false;
    // Section this wheel laid last; −1 makes the next mark start a new strip.
    int32_t lastSkidmark = -1;
    Ref<Skidmarks> skidmarks;

    void Init(Skidmarks* renderer);
    void StopAuido();

    void FixedUpdate() override;
};
