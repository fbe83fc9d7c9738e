/*
 * Picks asset folders by looking beside the running program first and falling back to paths fixed
 * at build time.
 */
#include "platform/core/AssetRoots.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The installed layout's asset folder, relative to the folder holding the program.
constexpr const char* kShareFromBin = "../share/rushlane";

// For /opt/game/bin/rushlane this gives /opt/game/share/rushlane. The error-code overloads turn a
// failed lookup into an empty result instead of an exception.
std::optional<std::string> FindInstalled() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    const fs::path share = (exe.parent_path() / kShareFromBin).lexically_normal();
    if (!fs::is_directory(share, ec)) return std::nullopt;
    return share.string();
}
}  // namespace

std::optional<std::string> AssetRoots::Installed() {
    // Looked up once per process; a miss is remembered too.
    static const std::optional<std::string> installed = FindInstalled();
    return installed;
}

std::string AssetRoots::Generated() {
    const char* env = std::getenv("RUSHLANE_ASSETS");
    if (env && *env) return env;
    return Installed().value_or(RUSHLANE_ASSET_DIR);
}

std::string AssetRoots::Packaged() { return Installed().value_or(RUSHLANE_ASSET_SRC_DIR); }
