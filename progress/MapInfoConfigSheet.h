#pragma once
// One row of the map sheet; the row at position i describes map i.
#include <array>
#include <cstdint>
#include <string>

struct MapInfoConfigSheet {
    int32_t mapid = 0;                 // not read by the game: the position is the id
    std::string scene_name;            // the map's name shown on its tile
    std::array<float, 2> locktype{};   // [0] UnLockType, [1] unlock price
};
