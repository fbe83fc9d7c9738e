#pragma once
// The window build's recorder of the player's runs. From the run scene's load it keeps
// what the run is made of: where the engine's random source stood, the profile, the car,
// paint, levels, map and mode, then every frame's real time and the driving input as
// the car's controls hold it at the frame's end (whatever worked them: on-screen buttons,
// tilt, the wheel, the keyboard) and when a first-run prompt was answered. When the
// game-over screen is up it works out the run's figures as the headless runner does and
// keeps the recording (ReplayStore): as the last run, and as its mode's best when the
// stored best score of that mode rose. A run left before its end is not kept; a run
// continued after a crash is kept up to that crash.
#include <filesystem>
#include <optional>
#include <string>

#include "app/Replay.h"
#include "app/RunFigures.h"
#include "platform/core/Object.h"

class RunRecorder {
public:
    // Listens for run scenes from now on; kept runs go under `dataDir` (empty: the data
    // folder of the moment the run ends).
    explicit RunRecorder(std::filesystem::path dataDir = {});
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // After every engine frame.
    void EndOfFrame();
    bool recording() const { return rec_.has_value(); }
    // The error of the last keep, or empty.
    const std::string& lastError() const { return lastError_; }

private:
    void Start(const std::string& scene);
    void Finish(bool crashed);

    std::filesystem::path dataDir_;
    int listener_ = -1;
    int loading_ = -1;
    Random::State random_;   // as the last scene began to load
    Time::Stand clock_;
    std::map<std::string, PlayerPrefs::Value> profile_;
    std::optional<Replay> rec_;
    std::string scene_;
    bool skip_ = false;         // the frame the scene loaded in is not the run's
    int64_t frames_ = 0;
    double runStart_ = -1.0;
    int32_t bestBefore_ = 0;
    RunTally tally_;
    Ref<class RunRecorderProbe> steps_;
    std::string lastError_;
};
