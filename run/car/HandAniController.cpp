/*
 * Eases the hands' steering towards the car's and runs a countdown for each gear shift. ChangeGear
 * starts the countdown, and Update ends it by setting the car's changeGearing, without which the
 * car would not finish its shift.
 */
#include "run/car/HandAniController.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "run/car/LineCarControl.h"
#include "common/MusicName.h"
#include "common/SoundManager.h"

void HandAniController::Setup() {
    if (setUp_) return;
    // Set before the lookups, so a car or animator that is not found is not searched for again.
    setUp_ = true;
    car_ = GetComponentInParent<LineCarControl>();
    if (!animator) animator = GetComponentInChildren<Animator>(true);
    // The pose reads these; an animator set up without them would ignore the hands.
    if (animator) {
        if (!animator->HasParameter(steerParameter)) animator->AddFloat(steerParameter);
        if (!animator->HasParameter(shiftParameter)) animator->AddBool(shiftParameter);
    }
}

void HandAniController::ChangeGear() {
    Setup();
    if (animator) animator->SetBool(shiftParameter, true);
    gearInput = 1.0f;
    shifting = true;
}

void HandAniController::Update() {
    Setup();
    const float dt = Time::deltaTime();
    const float target = car_ ? car_->steerInput : 0.0f;
    steerInput = Mathf::LerpUnclamped(steerInput, target, Mathf::Clamp01(kSteerFollow * dt));
    if (animator) animator->SetFloat(steerParameter, steerInput);

    if (!shifting) return;
    gearInput -= dt;
    // At 0.02 s a frame, 12 frames leave 0.76 and the 13th, at 0.74, lets go.
    if (gearInput >= kShiftRelease) return;
    if (animator) animator->SetBool(shiftParameter, false);
    shifting = false;
    if (car_) car_->changeGearing = true;
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudio(MusicName::gear);
}
