#pragma once
// How big a canvas unit is on the screen: a constant factor, or a factor that fits a
// reference resolution to the screen.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return mode_; }
    void uiScaleMode(ScaleMode m) { mode_ = m; }
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float f) { scaleFactor_ = f; }
    Vector2 referenceResolution() const { return reference_; }
    void referenceResolution(Vector2 r) { reference_ = r; }
    ScreenMatchMode screenMatchMode() const { return match_mode_; }
    void screenMatchMode(ScreenMatchMode m) { match_mode_ = m; }
    // 0 matches the width, 1 the height, in between a blend in log space.
    float matchWidthOrHeight() const { return match_; }
    void matchWidthOrHeight(float m);

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(Vector2 screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 reference_{800.0f, 600.0f};
    ScreenMatchMode match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    // The last blended factor and what it was worked out from: canvases ask every frame,
    // and the logarithms cost more than the comparison.
    mutable float blendX_ = 0.0f, blendY_ = 0.0f, blendMatch_ = 0.0f, blend_ = 0.0f;
    mutable bool blendKnown_ = false;
};
