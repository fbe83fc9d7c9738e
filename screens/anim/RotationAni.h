#pragma once
// A spinner: its object turns about its own z axis at 180 degrees a second of game time.
#include "platform/core/Behaviour.h"

class RotationAni : public MonoBehaviour {
public:
    void Update() override;
};
