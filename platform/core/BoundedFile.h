#pragma once
// Reads a local file of outside data (a downloaded document, a saved catalogue, a file a
// user named) without trusting it: only a regular file is read (a directory, a FIFO or a
// device such as /dev/zero is refused without blocking), and never more than `maxBytes`
// (a larger file is refused before its contents are read).
#include <cstddef>
#include <optional>
#include <string>

namespace BoundedFile {
// The whole file, or nullopt with the reason in `error` (when given). `errorCode`, when
// given, receives the errno-style cause (ENOENT, EISDIR, EFBIG, EINVAL for a non-file).
std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error = nullptr,
                                int* errorCode = nullptr);
}  // namespace BoundedFile
