// A run as the window build records it: the random source already drawn from before the
// run (the menus), uneven frame times, the car worked through the on-screen controls,
// the first-run prompts answered; the kept replay then plays through the headless runner
// to the same figures, and only a risen best replaces a mode's best file.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/CarControls.h"
#include "app/ReplayStore.h"
#include "app/RunRecorder.h"
#include "app/SimRunner.h"
#include "platform/math/Random.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"

namespace {
namespace fs = std::filesystem;

// The figures a run prints, without the machine's time.
nlohmann::json Printed(const std::string& out) {
    nlohmann::json j = nlohmann::json::parse(out);
    j.erase("wall_ms");
    return j;
}

// A player's hands, as a window's on-screen controls are worked between frames (the
// events land after the frame's updates): full throttle, a boost now and then, a touch
// of steering and of the brake.
DriveControls Hands(int64_t frame) {
    DriveControls c{1.0f, 0, 0.0f, frame % 300 > 200};
    if (frame % 240 > 200) c.steer = frame % 480 > 240 ? 0.4f : -0.4f;
    if (frame % 500 > 480) c = {0.0f, 1, 0.0f, false};
    return c;
}

// Runs `o` as a window would with a recorder keeping into `data`; the printed figures.
nlohmann::json RecordedRun(const SimOptions& o, const fs::path& data) {
    RunRecorder recorder(data);
    SimRunner runner(o);
    bool loaded = false;
    uint64_t frame = 0;
    int64_t driving = 0;
    CarControls hands;
    runner.onRunSceneLoaded = [&] { loaded = true; };
    runner.frameNs = [&] {
        if (!loaded) Random::value();   // a menu's draw before the run
        // Between 13 and 21 ms, as a desktop's frames come.
        return int64_t{13'000'000} + static_cast<int64_t>((++frame * 2654435761u) % 8'000'000);
    };
    runner.afterFrame = [&] {
        auto run = GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
        if (run && run->start && !GameMgr::Instance->over) hands.Hold(Hands(driving++));
        recorder.EndOfFrame();
        return true;
    };
    testing::internal::CaptureStdout();
    const int code = runner.Run();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << out;
    EXPECT_EQ(recorder.lastError(), "");
    return Printed(out);
}
}  // namespace

TEST(WindowRecording, AKeptRunPlaysBackToItsFigures) {
    const fs::path data = fs::path(testing::TempDir()) / "window_recording";
    fs::remove_all(data);
    for (const char* mode : {"One", "Two", "Timer"}) {
        SCOPED_TRACE(mode);
        SimOptions o;
        o.mode = mode;
        o.driver = "idle";   // the hands drive
        o.untilCrash = true;
        o.seed = 5;
        const nlohmann::json figures = RecordedRun(o, data);
        ASSERT_TRUE(fs::exists(ReplayStore::LastFile(data)));
        ASSERT_TRUE(fs::exists(ReplayStore::BestFile(data, mode))) << "a first run sets its mode's best";

        SimOptions replay;
        replay.replay = ReplayStore::LastFile(data).string();
        SimRunner player(replay);
        testing::internal::CaptureStdout();
        const int code = player.Run();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << "the replay ended otherwise than recorded: " << out;
        EXPECT_EQ(Printed(out), figures);
    }
}
