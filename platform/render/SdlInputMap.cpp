/*
 * Translates SDL's key, button and axis codes into the engine's own through stateless functions.
 * Codes without a counterpart become KeyCode::None for keys and an empty optional for the rest. An
 * axis event takes two steps: GamepadAxisFromSdl names the axis, and GamepadAxisValue then scales
 * the raw reading by the rules for that axis.
 */
#include "platform/render/SdlInputMap.h"

#include <SDL2/SDL.h>

#include <algorithm>

KeyCode KeyCodeFromSdl(int32_t k) {
    // Letters, digits and function keys are mapped by their offset from the first of the run, so
    // SDLK_c becomes KeyCode::A + 2. This needs the KeyCode values of each run to stay consecutive
    // and in the same order as SDL's.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        // Both Enter keys give the same code, so the game cannot tell them apart.
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

// The numbering differs from SDL's, where the middle button comes before the right one. As 0 is a
// real button here, an unmapped one needs the empty optional.
std::optional<int> MouseButtonFromSdl(int b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

std::optional<GamepadButton> GamepadButtonFromSdl(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
        default: return std::nullopt;
    }
}

std::optional<GamepadAxis> GamepadAxisFromSdl(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

float GamepadAxisValue(GamepadAxis axis, int16_t raw) {
    // The raw range is uneven: 32767 gives exactly 1, but -32768 would give slightly less than -1,
    // so the low end is clamped. A reading of 16384 gives about 0.5.
    float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    switch (axis) {
        case GamepadAxis::LeftY:
        case GamepadAxis::RightY: return -v;   // SDL's sticks point y down
        case GamepadAxis::LeftTrigger:
        // Triggers have no negative half, so a reading below zero counts as released.
        case GamepadAxis::RightTrigger: return std::max(0.0f, v);
        default: return v;
    }
}
