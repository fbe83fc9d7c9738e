/*
 * Plays the unlock burst: Show lifts the object one level and starts the timer, then Update turns
 * the rays and puts it back.
 */
#include "screens/anim/UnLockAni.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "common/MusicName.h"
#include "screens/UiSound.h"
#include "screens/UiTransform.h"

namespace {
constexpr float kDegreesPerSecond = 180.0f;
constexpr float kLength = 1.0f;
}  // namespace

void UnLockAni::Awake() {
    // Kept from creation, because the transform's own parent is the grandparent while the burst
    // plays.
    parent = transform()->parent();
    grandpa = parent ? parent->parent() : nullptr;
}

void UnLockAni::Show() {
    timer = 0;
    unlock = true;
    // The end of a burst disables the component, so without this Update would not run again.
    enabled(true);
    if (grandpa) UiTransform::SetParentKeepingPlace(transform(), grandpa);
    UiSound::Play(MusicName::UnlockAni);
}

void UnLockAni::Update() {
    if (!unlock) return;
    float dt = Time::deltaTime();
    timer += dt;
    if (image0) image0->Rotate({0, 0, kDegreesPerSecond * dt}, Space::Self);
    if (image1) image1->Rotate({0, 0, -kDegreesPerSecond * dt}, Space::Self);
    if (timer >= kLength) {
        enabled(false);
        unlock = false;
        if (parent) UiTransform::SetParentKeepingPlace(transform(), parent);
        UiSound::Play(MusicName::Unlocked);
    }
}
