#pragma once
// What every fuzz target shares: a quiet log (a fuzzer feeds millions of bad inputs, each
// logged) and a private scratch folder for targets that read their input from a file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz_support {
// Turns the console log off; call once, from LLVMFuzzerInitialize or the first input.
void Quiet();
// A fresh empty folder of this process's own, made on first use and emptied on each call.
const std::filesystem::path& ScratchDir();
// Writes `data` to `path` whole (creating its folder).
void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size);
}  // namespace fuzz_support
