#pragma once
// A lane of the four-lane road, counted from the left (lowest x).
#include <cstdint>
#include <string_view>

enum class Way : int32_t {
    One = 0,
    Two = 1,
    Three = 2,
    Foure = 3,
};

constexpr int32_t kWayCount = 4;

constexpr std::string_view ToString(Way value) {
    switch (value) {
        case Way::One: return "One";
        case Way::Two: return "Two";
        case Way::Three: return "Three";
        case Way::Foure: return "Foure";
    }
    return "";
}
