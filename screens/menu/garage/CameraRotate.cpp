/*
 * Steers the garage camera in one of two modes. In orbit, Drag and the idle turn change the yaw
 * and pitch, ClampPitch makes them the desired rotation, and Place puts the camera where the eased
 * rotation demands. In paint mode LateUpdate eases towards `target` instead and Drag is ignored.
 */
#include "screens/menu/garage/CameraRotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace {
constexpr float kDragScale = 0.002f;        // degrees per pixel per unit of speed
constexpr float kDragEase = 0.02f;          // × zoomDampening: a drag's rotation step
constexpr float kIdleEase = 0.04f;          // × zoomDampening: the idle rotation step
constexpr float kIdleTurn = 0.0002f;        // × xSpeed: degrees a frame at full ramp
constexpr float kIdleRampBase = 0.02f;
constexpr float kIdleRampRate = 0.005f;
constexpr float kPaintEase = 5.0f;          // × frame time: easing onto the paint view

float AngleBetween(Vector3 a, Vector3 b) { return Vector3::Angle(a, b); }

// Takes off one full turn at most: 370 becomes 10, while 360 itself is kept.
float WrapAngle(float angle) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return angle;
}
}  // namespace

void CameraRotate::Start() {
    if (!targetObject) {
        GameObject* go = GameObject::Create("Cam Target");
        // At this distance straight ahead, and with both offsets zero, the first Place leaves the
        // camera where the scene put it.
        go->transform()->position(transform()->position() + transform()->forward() * averageDistance);
        targetObject = go->transform();
    }
    currentDistance = averageDistance;
    rotation = currentRotation = desiredRotation = transform()->rotation();
    xDeg = AngleBetween(transform()->right(), Vector3::right());
    yDeg = AngleBetween(transform()->up(), Vector3::up());
    Place();
}

// Steps back from the orbit point along the view direction, then applies the offsets: a positive
// `offsetY` lowers the camera along the world's up axis, a positive `offsetX` moves it to its own
// left.
void CameraRotate::Place() {
    if (!targetObject) return;
    position = targetObject->position() - (rotation * Vector3::forward() * currentDistance + Vector3::up() * offsetY) +
               rotation * Vector3::left() * offsetX;
    transform()->rotation(rotation);
    transform()->position(position);
}

// Only the pitch is wrapped and limited; the yaw may grow freely.
void CameraRotate::ClampPitch() {
    yDeg = Mathf::Clamp(WrapAngle(yDeg), static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    desiredRotation = Quaternion::Euler(yDeg, xDeg, 0);
}

// At the default speed of 200 a pixel is worth 0.4 degrees, so 100 pixels sideways ask for 40
// degrees of yaw. Each call covers only a tenth of the remaining turn (5 × 0.02); LateUpdate eases
// in the rest once `drag` is cleared.
void CameraRotate::Drag(float x, float y) {
    if (setTarget) return;
    xDeg += xSpeed * x * kDragScale;
    yDeg -= ySpeed * y * kDragScale;
    ClampPitch();
    currentRotation = transform()->rotation();
    rotation = Quaternion::Lerp(currentRotation, desiredRotation, zoomDampening * kDragEase);
    idleTimer = 0;
    idleSmooth = 0;
    Place();
}

void CameraRotate::LateUpdate() {
    const float dt = Time::deltaTime();
    if (setTarget) {
        if (!target || !targetObject) return;
        rotation = Quaternion::Lerp(transform()->rotation(), target->rotation(), kPaintEase * dt);
        position = targetObject->position() - rotation * dir;
        transform()->rotation(rotation);
        transform()->position(position);
        return;
    }
    // With a finger down, both the idle clock and the easing stand still, leaving the camera to
    // Drag.
    if (drag) return;
    idleTimer += dt;
    if (rotateOnOff > 0 && idleTimer > rotateOnOff) {
        // The ramp feeds on itself: from 0 the first step is 0.02 × 0.005 = 0.0001, and the steps
        // grow until it reaches 1. At full ramp and the default speed the yaw gains 0.04 degrees a
        // frame.
        idleSmooth = Mathf::Clamp01(idleSmooth + (idleSmooth + kIdleRampBase) * kIdleRampRate);
        xDeg += xSpeed * kIdleTurn * idleSmooth;
    }
    ClampPitch();
    currentRotation = transform()->rotation();
    rotation = Quaternion::Lerp(currentRotation, desiredRotation, zoomDampening * kIdleEase);
    Place();
}

// The offset is taken once, at the switch. If either transform is unset `dir` keeps its old value,
// and LateUpdate then leaves the camera where it is.
void CameraRotate::SetTarget() {
    setTarget = true;
    target = bodyColor;
    if (targetObject && bodyColor) dir = targetObject->position() - bodyColor->position();
}

// Yaw and pitch were untouched in paint mode, so LateUpdate eases the rotation back towards the
// orbit's last desired one.
void CameraRotate::ClearTarget() {
    setTarget = false;
    target = nullptr;
}

void CameraRotate::Show() { gameObject()->SetActive(true); }

void CameraRotate::Hide() { gameObject()->SetActive(false); }
