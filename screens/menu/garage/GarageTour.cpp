/*
 * Moves a camera on a circle round `focus` from three running values: the angle, the time since
 * the start and the time within the lap. LateUpdate advances them and Pose derives position, aim
 * and fade from them alone, so Play can pose the first frame at once. Stop does nothing unless a
 * tour is playing, so onStop runs once for each Play that is stopped.
 */
#include "screens/menu/garage/GarageTour.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kLapDegrees = 360.0f;
constexpr float kSwingPeriod = 23.0f;   // s of one rise and sink, unrelated to the lap
constexpr float kLapCut = 140.0f;       // degrees the view jumps, in black, between laps
}  // namespace

void GarageTour::Play(float fromYaw) {
    playing_ = true;
    angle_ = fromYaw;
    time_ = 0;
    lapTime_ = 0;
    gameObject()->SetActive(true);
    Pose();
}

void GarageTour::Stop() {
    if (!playing_) return;
    // Cleared before onStop runs, so a Stop called from inside the callback returns at once.
    playing_ = false;
    if (fade) fade->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    if (onStop) onStop();
}

void GarageTour::Pose() {
    if (!focus) return;
    const float rad = angle_ * Mathf::Deg2Rad;
    // With the defaults the height swings between 1.1 and 2.5 above the focus. It follows time_,
    // which a new lap does not reset, so the rise has no jump of its own.
    const float rise = height + swing * std::sin(time_ * 2.0f * Mathf::PI / kSwingPeriod);
    const Vector3 centre = focus->position();
    // Angle 0 puts the camera at −z of the focus and 90 at −x.
    transform()->position(centre + Vector3(-std::sin(rad) * radius, rise, -std::cos(rad) * radius));
    transform()->LookAt(centre + Vector3(0, 0.35f, 0));
    transform()->Rotate(Vector3::up(), aside, Space::World);
    if (fade) {
        // From black as a lap begins, to black as it ends.
        const float lapLength = degreesPerSecond > 0 ? kLapDegrees / degreesPerSecond : 0.0f;
        // At 9 degrees a second a lap lasts 40 s: alpha falls from 1 to 0 over the first 0.8 s,
        // climbs again from 39.2 s and is 0.5 at 39.6 s.
        float alpha = 0;
        if (fadeTime > 0)
            alpha = std::max(1.0f - Mathf::Clamp01(lapTime_ / fadeTime),
                             Mathf::Clamp01((lapTime_ - (lapLength - fadeTime)) / fadeTime));
        fade->gameObject()->SetActive(alpha > 0);
        fade->color({0, 0, 0, alpha});
    }
}

void GarageTour::LateUpdate() {
    if (!playing_) return;
    const float dt = Time::deltaTime();
    time_ += dt;
    lapTime_ += dt;
    angle_ += degreesPerSecond * dt;
    if (lapTime_ * degreesPerSecond >= kLapDegrees) {
        // Reset before Pose, so the frame that jumps is drawn with alpha 1 and the cut stays
        // hidden. From yaw 0 the second lap starts near 140 degrees, the third near 280.
        lapTime_ = 0;
        angle_ += kLapCut;
    }
    Pose();
}
