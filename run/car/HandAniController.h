#pragma once
// The driver's hands in the cockpit: they follow the car's steering smoothly and reach
// for the gear lever on a shift. The hands also pace the shift itself: a quarter second
// after they reach for the lever the car's body bob starts and the shift is heard.
#include <string>

#include "platform/core/Animator.h"
#include "run/car/CarPartLinks.h"

class LineCarControl;

class HandAniController : public HandAniControllerLink {
public:
    static constexpr float kSteerFollow = 5.0f;   // per second
    // The shift timer starts at 1 and the hand lets go of the lever below this.
    static constexpr float kShiftRelease = 0.75f;

    Ref<Animator> animator;   // scene data; else the first one below the car
    std::string steerParameter = "steer";
    std::string shiftParameter = "shiftgear";
    float steerInput = 0.0f;
    float gearInput = 0.0f;
    bool shifting = false;

    void ChangeGear() override;

    void Update() override;

private:
    // Finds the car and the animator the first time either is needed: the car's parts
    // may be added in any order.
    void Setup();
    bool setUp_ = false;
    Ref<LineCarControl> car_;
};
