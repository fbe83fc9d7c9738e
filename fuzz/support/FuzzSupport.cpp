/*
 * Silences the console and gives targets a per-process folder, which ScratchDir empties and
 * WriteFile fills.
 */
#include "fuzz/support/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"

namespace fs = std::filesystem;

namespace fuzz_support {
void Quiet() {
    Debug::console(false);
}

const fs::path& ScratchDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("rushlane-fuzz-" + std::to_string(::getpid()));
        // Works the path out again because `dir`, finished after this registration, is destroyed
        // before the handler runs.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() / ("rushlane-fuzz-" + std::to_string(::getpid())), ec);
        });
        return d;
    }();
    // Runs on every call, so files from the previous input never reach the next one.
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir;
}

void WriteFile(const fs::path& path, const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
}  // namespace fuzz_support
