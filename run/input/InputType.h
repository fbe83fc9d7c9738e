#pragma once
// Where the driving input comes from. Only Mobile is ever set: keys and gamepads reach
// the car through the on-screen controls they hold, like a finger would.
#include <cstdint>
#include <string_view>

enum class InputType : int32_t {
    Keyboard = 0,
    Mobile = 1,
};

inline std::string_view ToString(InputType value) {
    switch (value) {
        case InputType::Keyboard: return "Keyboard";
        case InputType::Mobile: return "Mobile";
    }
    return "";
}
