#pragma once
// Where the player is, as the legacy promotion feed decides what to draw.
#include <cstdint>
#include <string_view>

enum class GameStateQb : int32_t {
    NONE = 0,
    MENU = 1,
    EXIT = 2,
    PAUSE = 3,
    GAMEPLAY = 4,
    GAMEOVER = 5,
    MORE = 6,
};

// The value's word ("NONE", "MENU", …); an out-of-range value gives "".
std::string_view ToString(GameStateQb value);
