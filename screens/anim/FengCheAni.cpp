/*
 * Turns the blades by one shared angle per frame, skipping empty entries; at time scale 0 they
 * stand still.
 */
#include "screens/anim/FengCheAni.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kDegreesPerSecond = 50.0f;
}

void FengCheAni::Update() {
    float degrees = kDegreesPerSecond * Time::deltaTime();
    for (auto& blade : fengche)
        if (blade) blade->Rotate({0, 0, degrees}, Space::Self);
}
