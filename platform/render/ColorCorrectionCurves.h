#pragma once
// A full-screen colour pass on the camera it sits on: saturation 1 leaves colours as
// they are, 0 turns the picture grey (luminance kept). Switch it with enabled; it costs
// nothing while disabled or at saturation 1.
#include "platform/core/Component.h"

class ColorCorrectionCurves : public Component {
public:
    float saturation() const { return saturation_; }
    void saturation(float s);
    // Whether the renderer has to run the pass for its camera.
    bool active() const { return isActiveAndEnabled() && saturation_ < 1.0f; }

private:
    float saturation_ = 1.0f;
};
