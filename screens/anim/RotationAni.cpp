/*
 * Scales the turn by the frame's game time, so the spinner stops at time scale 0.
 */
#include "screens/anim/RotationAni.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kDegreesPerSecond = 180.0f;
}

void RotationAni::Update() { transform()->Rotate({0, 0, kDegreesPerSecond * Time::deltaTime()}, Space::Self); }
