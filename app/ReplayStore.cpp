/*
 * Places the recordings under the data folder and writes a finished run there through
 * Replay::Save, the last run first, then its mode's best.
 */
#include "app/ReplayStore.h"

namespace fs = std::filesystem;

fs::path ReplayStore::Folder(const fs::path& dataDir) { return dataDir / "replays"; }

fs::path ReplayStore::LastFile(const fs::path& dataDir) { return Folder(dataDir) / "last.rlr"; }

fs::path ReplayStore::BestFile(const fs::path& dataDir, std::string_view mode) {
    return Folder(dataDir) / ("best-" + std::string(mode) + ".rlr");
}

std::string ReplayStore::Keep(const Replay& run, const fs::path& dataDir, bool bestRose, size_t maxBytes) {
    // A folder that already exists leaves `ec` clear, so later runs pass straight through.
    std::error_code ec;
    fs::create_directories(Folder(dataDir), ec);
    if (ec) return "cannot make the replays folder '" + Folder(dataDir).string() + "': " + ec.message();
    if (std::string bad = run.Save(LastFile(dataDir).string(), maxBytes); !bad.empty()) return bad;
    if (!bestRose) return {};
    // Saves the recording again under the best name; if this fails, last.rlr already holds the
    // run.
    return run.Save(BestFile(dataDir, run.run.mode).string(), maxBytes);
}
