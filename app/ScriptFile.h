#pragma once
// Reading the runners' script files: JSON lines, one object a line.
//
// A file must be a regular file of at most kMaxBytes: a FIFO, a device such as /dev/zero
// or a directory is refused before anything is read, so a wrong path can neither hang
// the runner nor fill its memory. A line must be one JSON object with no key twice
// (which of two values would hold is a guess the runner does not make).
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ScriptFile {
inline constexpr std::size_t kMaxBytes = 1 << 20;

// The whole file; nullopt with `error` set when it cannot be read or is not a script file.
std::optional<std::string> Read(const std::string& path, std::string& error);
// One line's object; nullopt with `error` set ("not a JSON object", "key \"t\" given twice").
std::optional<nlohmann::json> ParseLine(const std::string& line, std::string& error);
}  // namespace ScriptFile
