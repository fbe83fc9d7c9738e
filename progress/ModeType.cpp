/*
 * Converts between modes and words through one table indexed by the enum's value, so the order of
 * the words must follow the enum.
 */
#include "progress/ModeType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 4> kWords = {"One", "Two", "Timer", "No"};
}

std::string_view ToString(ModeType value) {
    auto i = static_cast<int32_t>(value);
    return i >= 0 && i < static_cast<int32_t>(kWords.size()) ? kWords[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<ModeType> ParseModeType(std::string_view word) {
    for (size_t i = 0; i < kWords.size(); ++i)
        if (kWords[i] == word) return static_cast<ModeType>(i);
    // Matching is exact: "timer" gives no mode.
    return std::nullopt;
}
