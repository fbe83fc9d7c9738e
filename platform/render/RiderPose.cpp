/*
 * Turns four animator parameters into offsets from a captured rest pose. Each frame's pose is
 * computed from the rest values and not from the last pose, so offsets never add up; CaptureRest
 * must therefore run first. A bone that was not found is skipped.
 */
#include "platform/render/RiderPose.h"

#include "platform/math/Mathf.h"

void RiderPose::CaptureRest() {
    if (Transform* b = Resolve(body, bodyName)) bodyRest_ = b->localRotation();
    if (Transform* h = Resolve(head, headName)) headRest_ = h->localRotation();
    if (Transform* f = Resolve(leftFoot, leftFootName)) footRest_ = f->localPosition();
}

void RiderPose::ApplyPose(const Animator& a) {
    float steer = Mathf::Clamp(a.Pose(steerParameter), -1.0f, 1.0f);
    float danger = Mathf::Clamp01(a.Pose(dangerParameter));
    float reversing = Mathf::Clamp01(a.Pose(reversingParameter));
    float shifting = Mathf::Clamp01(a.Pose(shiftingParameter));
    // Rolling about -z tips the top of the body towards +x (right).
    if (Transform* b = body.get()) b->localRotation(bodyRest_ * Quaternion::Euler(danger * braceAngle, 0, -steer * maxLean));
    if (Transform* h = head.get())
        h->localRotation(headRest_ * Quaternion::Euler(danger * braceAngle * 0.5f, reversing * headTurn, 0));
    if (Transform* f = leftFoot.get()) f->localPosition(footRest_ + Vector3::up() * (footLift * shifting));
}
