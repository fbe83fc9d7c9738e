/*
 * Flies the object once per Show(): `timer` runs from 0 to 1 as the fraction of the flight, and
 * reaching 1 deactivates the object, which also stops Update().
 */
#include "screens/anim/UpSuccessAni.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "screens/UiTransform.h"

namespace {
constexpr float kRate = 3.0f;   // the flight takes 1/3 s
}

void UpSuccessAni::Show() {
    gameObject()->SetActive(true);
    timer = 0;
}

void UpSuccessAni::Update() {
    timer += kRate * Time::deltaTime();
    UiTransform::LocalPosition(transform(), Vector3::Lerp(currentPos, targetPos, timer));
    if (timer >= 1.0f) {
        gameObject()->SetActive(false);
        timer = 0;
    }
}
