#pragma once
// Reading the runners' script files: JSON lines, one object a line.
//
// The file goes through the bounded read (platform/core/BoundedFile.h): a FIFO, a device
// such as /dev/zero or a folder is refused before anything is read, and so is a file past
// the caller's cap, so a wrong path can neither hang a runner nor fill its memory. A line
// must be JSON with no key twice in one object (which of two values would hold is a
// guess the runners do not make).
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ScriptFile {
// The whole file; nullopt with `error` set ("cannot read the script file 'F': why").
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string& error);
// One line's JSON; nullopt with `error` set ("not a JSON object", "\"t\" is given twice").
std::optional<nlohmann::json> ParseLine(const std::string& line, std::string& error);
}  // namespace ScriptFile
