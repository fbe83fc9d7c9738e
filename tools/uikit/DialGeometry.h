#pragma once
// Where the speedometer's marks sit. The needle turns counter-clockwise on the screen by
// its rotation: 0 km/h at 165°, 150 km/h and above at 10° (the HUD's needle rule), so the
// dial's marks are drawn at exactly those angles about the needle's pivot.
#include <cmath>

namespace uk::dial {
constexpr float kZeroAngle = 165.0f;   // degrees, counter-clockwise from +x
constexpr float kSweep = 155.0f;       // degrees from 0 to full speed
constexpr float kFullSpeed = 150.0f;   // km/h
constexpr float kWidth = 200, kHeight = 150;   // the dial sprite, layout units
constexpr float kPivotX = 100, kPivotY = 100;  // the needle's pivot, from the sprite's top left
constexpr float kTickOuter = 86;       // radius of the marks' outer end
constexpr float kMajorStep = 30;       // km/h between numbered marks
constexpr float kMinorStep = 10;       // km/h between marks

inline float AngleOf(float kmh) {
    const float t = std::fmin(std::fmax(kmh / kFullSpeed, 0.0f), 1.0f);
    return kZeroAngle - kSweep * t;
}
}  // namespace uk::dial
