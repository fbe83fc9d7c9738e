/*
 * Converts key codes to names and back. The name function is the single source of the spelling:
 * the reverse lookup tries each code's name in turn, so the two directions cannot disagree.
 */
#include "platform/input/KeyCodeName.h"

#include <array>

namespace {
// In KeyCode's order, from A; letters, digits and function keys follow their pattern.
constexpr std::array<const char*, 13> kNamed = {"Space",      "Return",      "Escape",    "Tab",        "Backspace",
                                                "LeftShift",  "RightShift",  "LeftControl", "RightControl",
                                                "LeftArrow",  "RightArrow",  "UpArrow",   "DownArrow"};
}  // namespace

std::string KeyCodeName(KeyCode k) {
    const int v = static_cast<int>(k);
    if (k >= KeyCode::A && k <= KeyCode::Z) return std::string(1, static_cast<char>('A' + v - static_cast<int>(KeyCode::A)));
    if (k >= KeyCode::Alpha0 && k <= KeyCode::Alpha9) return "Alpha" + std::to_string(v - static_cast<int>(KeyCode::Alpha0));
    // Indexed by distance from Space, so kNamed must follow the enum's order exactly up to
    // DownArrow.
    if (k >= KeyCode::Space && k <= KeyCode::DownArrow) return kNamed[static_cast<size_t>(v - static_cast<int>(KeyCode::Space))];
    if (k >= KeyCode::F1 && k <= KeyCode::F12) return "F" + std::to_string(v - static_cast<int>(KeyCode::F1) + 1);
    // Reached by None, Count and values outside the enum.
    return "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts at A, so "None" yields nullopt; matching is case-sensitive.
    for (int i = static_cast<int>(KeyCode::A); i < static_cast<int>(KeyCode::Count); ++i)
        if (KeyCodeName(static_cast<KeyCode>(i)) == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}
