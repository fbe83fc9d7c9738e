#pragma once
// Whole-file reading and writing for the SDK's own files. Failures are logged and reported
// with the kind of error ("FileNotFoundException", "DirectoryNotFoundException",
// "UnauthorizedAccessException", "IOException").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FileMgr {
public:
    using Bytes = std::vector<uint8_t>;

    static bool Exists(const std::string& path);
    // Writes beside the file, then puts the new file in its place, so a failed write leaves
    // the old contents whole. False on failure.
    static bool SaveFile(const Bytes& bytes, const std::string& path);
    // None on failure.
    static std::optional<Bytes> ReadFile(const std::string& path);
};
