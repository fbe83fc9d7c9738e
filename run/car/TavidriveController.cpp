/*
 * Feeds the rider's animator from the vehicle's motion. Start finds the animator, car and body and
 * adds parameters the animator lacks, so that Update can set them by name. Update refreshes the
 * inputs each frame; a hard enough collision only raises impactInput, which Update then lets fade.
 */
#include "run/car/TavidriveController.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collision.h"
#include "run/car/LineCarControl.h"

void TavidriveController::Start() {
    if (!animator) animator = GetComponentInChildren<Animator>(true);
    if (animator) {
        if (!animator->HasParameter(driverSteeringParameter)) animator->AddFloat(driverSteeringParameter);
        for (const std::string* name : {&driverShiftingGearParameter, &driverDangerParameter, &driverReversingParameter})
            if (!animator->HasParameter(*name)) animator->AddBool(*name);
    }
    car_ = GetComponentInParent<LineCarControl>();
    body_ = GetComponentInParent<Rigidbody>();
}

void TavidriveController::Update() {
    const float dt = Time::deltaTime();
    // At dt 0.02 this is 0.1: steering closes a tenth of its gap, while impact and gear drop by a
    // flat 0.1, so a knock's flag lasts about 0.1 s.
    const float decay = kFollow * dt;
    steerInput = Mathf::LerpUnclamped(steerInput, car_ ? car_->steerInput : 0.0f, Mathf::Clamp01(decay));
    const Transform* frame = car_ ? car_->transform() : (body_ ? body_->transform() : nullptr);
    directionInput = body_ && frame ? frame->InverseTransformDirection(body_->velocity()).z : 0.0f;
    impactInput = Mathf::Clamp01(impactInput - decay);
    // Between the two limits the last answer stands, so a speed wavering around −1.5 does not flip
    // the head.
    if (directionInput <= kReverse)
        reversing = true;
    else if (directionInput > kForward)
        reversing = false;
    gearInput = car_ && car_->changeGear ? 1.0f : Mathf::Clamp01(gearInput - decay);

    if (!animator) return;
    animator->SetBool(driverReversingParameter, reversing);
    animator->SetBool(driverDangerParameter, impactInput > 0.5f);
    animator->SetBool(driverShiftingGearParameter, gearInput > 0.5f);
    animator->SetFloat(driverSteeringParameter, steerInput);
}

void TavidriveController::OnCollisionEnter(const Collision& collision) {
    if (collision.relativeVelocity.magnitude() >= kImpactSpeed) impactInput = 1.0f;
}
