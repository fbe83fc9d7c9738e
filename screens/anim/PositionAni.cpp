/*
 * Init has to run before Show, since placements are measured from the home position it stores.
 * Show then enables the updates that carry the slide to its end.
 */
#include "screens/anim/PositionAni.h"

#include "platform/core/Time.h"
#include "screens/UiTransform.h"

namespace {
constexpr float kRate = 3.0f;   // animation seconds per second of game time
}

void PositionAni::Init() { pos = UiTransform::LocalPosition(transform()); }

void PositionAni::Show() {
    Place(0);
    // A negative start makes the delay: with `delay` 0.6 and frames of 0.1 s the timer goes -0.6,
    // -0.3, 0, and then the slide begins.
    timer = -delay;
    enabled(true);
}

void PositionAni::HideAni() {
    timer = 0;
    enabled(false);
}

void PositionAni::Update() {
    timer += kRate * Time::deltaTime();
    Place(timer / aniTime);
    if (timer > aniTime) {
        timer = 0;
        enabled(false);
    }
}

void PositionAni::Place(float t) { UiTransform::LocalPosition(transform(), pos + Vector3{x * positionAc.Evaluate(t), 0, 0}); }
