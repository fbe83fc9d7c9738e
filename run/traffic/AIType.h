#pragma once
// The kinds of traffic car. Only SPORT drives differently (it looks ahead and overtakes);
// LONG names the long-vehicle templates.
#include <cstdint>
#include <string_view>

enum class AIType : int32_t {
    NORMAL = 0,
    SPORT = 1,
    LONG = 2,
};

constexpr std::string_view ToString(AIType value) {
    switch (value) {
        case AIType::NORMAL: return "NORMAL";
        case AIType::SPORT: return "SPORT";
        case AIType::LONG: return "LONG";
    }
    return "";
}
