#pragma once
// SDL's key, button and axis codes in the engine's input terms (GL backend only; the
// codes are passed as ints so this header needs no SDL).
#include <cstdint>
#include <optional>

#include "platform/input/Input.h"

KeyCode KeyCodeFromSdl(int32_t sdlKeycode);
// SDL mouse buttons (1 left, 2 middle, 3 right) as the engine's 0 left, 1 right, 2 middle.
std::optional<int> MouseButtonFromSdl(int sdlButton);
std::optional<GamepadButton> GamepadButtonFromSdl(int sdlControllerButton);
std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlControllerAxis);
// Raw axis values: sticks to -1..1 with y up, triggers to 0..1.
float GamepadAxisValue(GamepadAxis axis, int16_t raw);
