/*
 * Poses a steering wheel, two hands and their sleeves from two animator parameters. CaptureRest
 * stores the hands relative to the wheel and the elbows relative to this object; ApplyPose
 * rebuilds the pose from those rest values, so repeated calls do not accumulate error. Each step
 * depends on the one before: wheel, hands, gear reach, sleeves.
 */
#include "platform/render/CockpitHandsPose.h"

#include "platform/math/Mathf.h"

namespace {
// A hand's rest pose relative to the wheel.
void Capture(const Transform* wheel, const Transform* hand, Vector3& pos, Quaternion& rot) {
    if (!hand) return;
    pos = wheel->InverseTransformPoint(hand->position());
    rot = Quaternion::Inverse(wheel->rotation()) * hand->rotation();
}
void Place(const Transform* wheel, Transform* hand, Vector3 pos, Quaternion rot) {
    if (!hand) return;
    // A hand beside the wheel is placed in the frame they share: the same pose, without the
    // trip up to world space and back down through the whole car.
    if (hand->parent() == wheel->parent()) {
        // TransformPoint written out one level deep: scale by the wheel, rotate, then add its
        // position, all in the common parent's space.
        hand->localPosition(wheel->localRotation() * Vector3::Scale(wheel->localScale(), pos) + wheel->localPosition());
        hand->localRotation(wheel->localRotation() * rot);
        return;
    }
    hand->position(wheel->TransformPoint(pos));
    hand->rotation(wheel->rotation() * rot);
}
}  // namespace

void CockpitHandsPose::Arm::Capture(const Transform& frame, Transform* hand, const std::string& name, float length) {
    sleeve = hand ? hand->Find(name) : nullptr;
    Transform* s = sleeve.get();
    if (!s) return;
    // TransformPoint applies the sleeve's scale too, so reach is the world length at rest rather
    // than the plain length passed in.
    const Vector3 end = s->TransformPoint(Vector3::back() * length);
    elbow = frame.InverseTransformPoint(end);
    up = frame.InverseTransformDirection(s->rotation() * Vector3::up());
    reach = Vector3::Distance(s->position(), end);
    scaleZ = s->localScale().z;
}

void CockpitHandsPose::Arm::Aim(const Transform& frame) const {
    Transform* s = sleeve.get();
    if (!s || reach <= 0) return;
    // Points from elbow to wrist, the way the sleeve's +z must face for its -z to lead to the
    // elbow.
    const Vector3 away = s->position() - frame.TransformPoint(elbow);
    const float d = away.magnitude();
    // With the wrist on the elbow there is no direction to normalise, so the sleeve keeps its last
    // pose.
    if (d < 1e-4f) return;
    s->rotation(Quaternion::LookRotation(away / d, frame.TransformDirection(up)));
    Vector3 scale = s->localScale();
    // Scales from the rest value, not the current one: a reach of 0.28 and a distance of 0.35 give
    // 1.25 times scaleZ.
    scale.z = scaleZ * d / reach;
    s->localScale(scale);
}

void CockpitHandsPose::CaptureRest() {
    // Forgets the last pose, so the next ApplyPose cannot skip its work on the strength of an old
    // rest.
    hasPosed_ = false;
    Transform* w = Resolve(wheel, wheelName);
    Resolve(gearLever, gearLeverName);
    if (!w) return;
    wheelRest_ = w->localRotation();
    Capture(w, Resolve(leftHand, leftHandName), leftOnWheel_, leftRotOnWheel_);
    Capture(w, Resolve(rightHand, rightHandName), rightOnWheel_, rightRotOnWheel_);
    leftArm_.Capture(*transform(), leftHand.get(), sleeveName, forearmLength);
    rightArm_.Capture(*transform(), rightHand.get(), sleeveName, forearmLength);
}

void CockpitHandsPose::ApplyPose(const Animator& a) {
    Transform* w = wheel.get();
    if (!w) return;
    float steer = Mathf::Clamp(a.Pose(steerParameter), -1.0f, 1.0f);
    float shift = Mathf::Clamp01(a.Pose(shiftParameter));
    const Posed now{steer, shift, maxWheelAngle, gearGripOffset, w, leftHand.get(), rightHand.get(), gearLever.get()};
    if (hasPosed_ && now == posed_) return;
    posed_ = now;
    hasPosed_ = true;

    // Multiplied on the right, so the turn is about the wheel's own z at rest: steer 0.5 with 120
    // degrees gives -60.
    w->localRotation(wheelRest_ * Quaternion::AngleAxis(-steer * maxWheelAngle, Vector3::forward()));
    Place(w, leftHand.get(), leftOnWheel_, leftRotOnWheel_);
    Place(w, rightHand.get(), rightOnWheel_, rightRotOnWheel_);

    // Blends from the rim position Place has just set; without that reset, the hand would creep
    // closer to the lever at each new pose. A shift of 0.25 moves it a quarter of the way, and its
    // rotation stays the wheel's.
    if (Transform* hand = rightHand.get(); hand && gearLever && shift > 0)
        hand->position(Vector3::Lerp(hand->position(), gearLever->position() + gearGripOffset, shift));
    // Last, because a sleeve hangs below its hand and is carried along by every move above.
    leftArm_.Aim(*transform());
    rightArm_.Aim(*transform());
}
