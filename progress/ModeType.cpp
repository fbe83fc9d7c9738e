/*
 * Turns run modes into text and back through two tables indexed by the enum's numeric value, so a
 * new or reordered mode must change both tables in step.
 */
#include "progress/ModeType.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 4> kWords = {"One", "Two", "Timer", "No"};
constexpr std::array<std::string_view, 4> kNames = {"One way", "Two way", "Against the clock", "No crashes"};

std::string_view Of(const std::array<std::string_view, 4>& table, ModeType value) {
    auto i = static_cast<int32_t>(value);
    return i >= 0 && i < static_cast<int32_t>(table.size()) ? table[static_cast<size_t>(i)] : std::string_view{};
}
}  // namespace

std::string_view ToString(ModeType value) { return Of(kWords, value); }
std::string_view DisplayName(ModeType value) { return Of(kNames, value); }

std::optional<ModeType> ParseModeType(std::string_view word) {
    // The match is exact and case-sensitive: "Timer" is found at index 2 and becomes
    // ModeType::Timer, while "timer" gives nullopt.
    for (size_t i = 0; i < kWords.size(); ++i)
        if (kWords[i] == word) return static_cast<ModeType>(i);
    return std::nullopt;
}
