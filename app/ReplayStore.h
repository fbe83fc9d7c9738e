#pragma once
// Where the window build keeps the player's own recorded runs, in the data folder:
// replays/last.rlr is the last run, replays/best-<Mode>.rlr the run that set the stored
// best score of its mode (replaced only when that best rises). Each file is written
// beside itself and moved over, so a crash mid-write keeps the previous one, and a run
// too long for the cap is not kept at all.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Replay.h"

struct ReplayStore {
    // An hour of frames at 240 a second stays well below it.
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    static std::filesystem::path Folder(const std::filesystem::path& dataDir);
    static std::filesystem::path LastFile(const std::filesystem::path& dataDir);
    static std::filesystem::path BestFile(const std::filesystem::path& dataDir, std::string_view mode);

    // Keeps a finished run as the last one, and as its mode's best when `bestRose` (the
    // game-over record's score is above the best stored before the run). An error
    // message, or empty.
    static std::string Keep(const Replay& run, const std::filesystem::path& dataDir, bool bestRose,
                            size_t maxBytes = kMaxBytes);
};
