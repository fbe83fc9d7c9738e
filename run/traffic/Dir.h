#pragma once
// Which way a traffic car drives along the road.
#include <cstdint>
#include <string_view>

enum class Dir : int32_t {
    ZHENG = 0,   // with the player, towards +z
    FAN = 1,     // oncoming, towards -z
};

constexpr std::string_view ToString(Dir value) {
    switch (value) {
        case Dir::ZHENG: return "ZHENG";
        case Dir::FAN: return "FAN";
    }
    return "";
}
