#pragma once
// Key codes by their names as written in KeyCode ("A", "Alpha1", "Return", "Escape",
// "LeftArrow", "F11"), for scripts and settings that name keys.
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Input.h"

std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string KeyCodeName(KeyCode k);
