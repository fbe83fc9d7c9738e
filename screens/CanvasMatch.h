#pragma once
// The rule the phone layouts scale by: a screen at least as wide for its height as
// 854 × 480 keeps the layout's height (match 1), a narrower one its width (match 0), so
// the whole layout always fits on the screen.
class CanvasScaler;
class Transform;

class CanvasMatch {
public:
    static constexpr float kWideScreen = 1.7791667f;   // 854 / 480

    static float For(int width, int height);
    // Sets the match of the canvas scaler on the parent of `panel` (the canvas a panel sits
    // on) for the current screen; does nothing without one.
    static void ApplyToParentOf(Transform* panel);
};
