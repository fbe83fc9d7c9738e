/*
 * Places the camera by blending its position towards an offset in the target's frame, then aims
 * it; Start uses a blend of 1 to snap there at once.
 */
#include "scenes/sandbox/ChaseCamera.h"

#include <cmath>

#include "platform/core/Time.h"

void ChaseCamera::Start() { Follow(1.0f); }

// The exponential keeps the easing independent of frame rate: at stiffness 6 and a 1/60 s frame
// the blend is 1 - e^-0.1, about 0.095.
void ChaseCamera::LateUpdate() { Follow(1.0f - std::exp(-stiffness * Time::deltaTime())); }

void ChaseCamera::Follow(float blend) {
    Transform* t = target.get();
    if (!t) return;
    transform()->position(Vector3::Lerp(transform()->position(), t->TransformPoint(offset), blend));
    transform()->LookAt(t->TransformPoint(lookAhead));
}
