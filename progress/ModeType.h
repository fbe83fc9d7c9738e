#pragma once
// The rule set of a run, chosen per map before the run.
#include <cstdint>
#include <optional>
#include <string_view>

enum class ModeType : int32_t {
    One = 0,     // one-way traffic
    Two = 1,     // two-way traffic: lanes 0 and 1 come towards the player
    Timer = 2,   // a sixty-second clock with time pickups
    No = 3,      // no crashes
};

// The value's word ("One", "Two", "Timer", "No"); an out-of-range value gives "".
std::string_view ToString(ModeType value);
// What a player reads for it ("One way", "Two way", "Against the clock", "No crashes").
std::string_view DisplayName(ModeType value);
// The inverse of ToString, for command lines and settings.
std::optional<ModeType> ParseModeType(std::string_view word);
