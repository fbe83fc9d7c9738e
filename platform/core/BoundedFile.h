#pragma once
// Reading a whole file whose name comes from outside: only a regular file is read (a
// folder, a device or a pipe is refused before any read, so nothing blocks or runs on for
// ever), and at most `maxBytes` of it.
#include <cstddef>
#include <optional>
#include <string>

namespace BoundedFile {
// The file's bytes, or nullopt with `error` set to a one-line reason.
std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string& error);
}  // namespace BoundedFile
