// The player's kept runs: the last run always, each mode's best only when its best rose,
// and a run past the size cap leaves the kept files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ReplayStore.h"

namespace {
namespace fs = std::filesystem;

Replay Recorded(const std::string& mode, int score) {
    Replay r;
    r.game = RUSHLANE_VERSION;
    r.run.mode = mode;
    r.frames = {{16666667, std::nullopt, std::nullopt}, {16666667, DriveControls{1.0f, 0, 0.5f, false}, std::nullopt}};
    r.result = {{"score", score}};
    return r;
}

// The score kept in a file, or -1 when there is none.
int ScoreIn(const fs::path& file) {
    if (!fs::exists(file)) return -1;
    std::string error;
    const std::optional<Replay> r = Replay::Load(file.string(), error);
    EXPECT_TRUE(r) << error;
    return r ? r->result["score"].get<int>() : -1;
}
}  // namespace

TEST(ReplayStore, KeepsTheLastRunAndEachModesBestWhenItRises) {
    const fs::path data = fs::path(testing::TempDir()) / "replay_store_keeps";
    fs::remove_all(data);
    struct Step {
        const char* mode;
        int score;
        bool bestRose;
        int last, bestOne, bestTwo;   // the scores kept after the step (-1: no file)
    };
    const Step steps[] = {
        {"One", 500, true, 500, 500, -1},    // a first run sets its mode's best
        {"One", 300, false, 300, 500, -1},   // a lower run is only the last one
        {"Two", 800, true, 800, 500, 800},   // each mode keeps its own best
        {"One", 900, true, 900, 900, 800},   // a higher run replaces the best
        {"No", 50, false, 50, 900, 800},     // a mode with no stored best keeps only the last
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.mode) + " " + std::to_string(s.score));
        EXPECT_EQ(ReplayStore::Keep(Recorded(s.mode, s.score), data, s.bestRose), "");
        EXPECT_EQ(ScoreIn(ReplayStore::LastFile(data)), s.last);
        EXPECT_EQ(ScoreIn(ReplayStore::BestFile(data, "One")), s.bestOne);
        EXPECT_EQ(ScoreIn(ReplayStore::BestFile(data, "Two")), s.bestTwo);
    }
    EXPECT_EQ(ReplayStore::LastFile(data), data / "replays" / "last.rlr");
    EXPECT_EQ(ReplayStore::BestFile(data, "Timer"), data / "replays" / "best-Timer.rlr");
}

TEST(ReplayStore, ARunPastTheCapLeavesTheKeptFilesAlone) {
    const fs::path data = fs::path(testing::TempDir()) / "replay_store_cap";
    fs::remove_all(data);
    ASSERT_EQ(ReplayStore::Keep(Recorded("One", 500), data, true), "");
    Replay big = Recorded("One", 900);
    big.frames.resize(10000, {16666667, DriveControls{1.0f, 0, 0.25f, true}, std::nullopt});
    const std::string error = ReplayStore::Keep(big, data, true, 4096);
    EXPECT_NE(error.find("larger than 4096 bytes"), std::string::npos) << error;
    EXPECT_EQ(ScoreIn(ReplayStore::LastFile(data)), 500);
    EXPECT_EQ(ScoreIn(ReplayStore::BestFile(data, "One")), 500);
    for (const auto& entry : fs::directory_iterator(ReplayStore::Folder(data)))
        EXPECT_EQ(entry.path().extension(), ".rlr") << "left behind: " << entry.path();
}
