#pragma once
// One physical input that can hold a virtual control down: a key, a gamepad button, or a
// gamepad axis past a threshold.
#include "platform/input/Input.h"

struct ControlInput {
    enum class Kind { Key, Button, AxisBelow, AxisAbove };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float threshold = 0.0f;

    static ControlInput Key(KeyCode k) { return {Kind::Key, k, GamepadButton::A, GamepadAxis::LeftX, 0}; }
    static ControlInput Button(GamepadButton b) { return {Kind::Button, KeyCode::None, b, GamepadAxis::LeftX, 0}; }
    // Held while the axis reads below / above the threshold.
    static ControlInput AxisBelow(GamepadAxis a, float t) { return {Kind::AxisBelow, KeyCode::None, GamepadButton::A, a, t}; }
    static ControlInput AxisAbove(GamepadAxis a, float t) { return {Kind::AxisAbove, KeyCode::None, GamepadButton::A, a, t}; }

    bool held() const {
        switch (kind) {
            case Kind::Key: return Input::GetKey(key);
            case Kind::Button: return Input::GetGamepadButton(button);
            case Kind::AxisBelow: return Input::GetGamepadAxis(axis) < threshold;
            case Kind::AxisAbove: return Input::GetGamepadAxis(axis) > threshold;
        }
        return false;
    }
};
