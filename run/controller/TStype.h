/*
 * Gives the first-time tips fixed numbers and matching text names.
 */
#pragma once
// The first-time tips, each shown once per installation.
#include <cstdint>
#include <string_view>

enum class TStype : int32_t {
    HighSpeed = 0,
    OverTake = 1,
    OverTakeCombo = 2,
    ErrorRoad = 3,
};

inline std::string_view ToString(TStype value) {
    switch (value) {
        case TStype::HighSpeed: return "HighSpeed";
        case TStype::OverTake: return "OverTake";
        case TStype::OverTakeCombo: return "OverTakeCombo";
        case TStype::ErrorRoad: return "ErrorRoad";
    }
    // Reached only by a number cast to TStype that matches no enumerator.
    return "";
}
