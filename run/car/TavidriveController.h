#pragma once
// The rider of a motorbike: leans with the steering, lifts a foot to shift, braces after
// a knock and looks back when rolling backwards.
#include <string>

#include "platform/core/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/Rigidbody.h"

class LineCarControl;

class TavidriveController : public Behaviour {
public:
    static constexpr float kFollow = 5.0f;   // per second: steering follow, impact and shift decay
    // Contacts closing at least this fast (m/s) make the rider brace.
    static constexpr float kImpactSpeed = 2.5f;
    // Rolling backwards faster than this (m/s) turns the head; slower than kForward turns it back.
    static constexpr float kReverse = -2.0f;
    static constexpr float kForward = -1.0f;

    Ref<Animator> animator;   // scene data; else the first one below the vehicle
    // Scene data: the animator's parameter names.
    std::string driverSteeringParameter = "steer";
    std::string driverShiftingGearParameter = "shifting";
    std::string driverDangerParameter = "danger";
    std::string driverReversingParameter = "reversing";

    float steerInput = 0.0f;
    float directionInput = 0.0f;
    bool reversing = false;
    float impactInput = 0.0f;
    float gearInput = 0.0f;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<LineCarControl> car_;
    Ref<Rigidbody> body_;
};
