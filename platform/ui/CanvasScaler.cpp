/*
 * Turns a screen size into a scale factor, either fixed or from the ratios of screen to reference,
 * and remembers the last blend.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

void CanvasScaler::matchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // A 1600 by 900 screen over 800 by 600 gives 2 and 1.5: Expand takes 1.5, Shrink 2, and a
    // match of 0.5 about 1.73.
    float sx = screen.x / reference_.x, sy = screen.y / reference_.y;
    switch (match_mode_) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending the logarithms keeps a half-way match symmetric: twice as wide and half as
    // tall gives 1, not 1.25.
    if (!blendKnown_ || sx != blendX_ || sy != blendY_ || match_ != blendMatch_) {
        blend_ = std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), match_));
        blendX_ = sx;
        blendY_ = sy;
        blendMatch_ = match_;
        blendKnown_ = true;
    }
    return blend_;
}
