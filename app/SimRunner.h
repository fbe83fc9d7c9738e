#pragma once
// `rushlane sim`: one run of the real game with no window and no sound device. It boots
// as a launch does (preferences folder, host stand-in, the "Start" scene with the game
// context and the SDK start-up, then "Garage"), chooses map, mode and car, starts the run
// through the garage's play button on a virtual clock, drives it with the chosen driver
// and prints the run's figures as one JSON object on stdout. Logs go to stderr.
#include <cstdint>
#include <functional>

#include "app/AppOptions.h"

class SimRunner {
public:
    explicit SimRunner(SimOptions options) : options_(std::move(options)) {}
    // The process's exit code: 0 after a run, 2 for a bad option or file, 1 when the run
    // could not be made to start.
    int Run();

    // Called after every frame of the run itself (from the end of the first countdown on)
    // with its seconds so far: long-run checks watch the engine through it.
    std::function<void(double runSeconds)> onRunFrame;
    // Called after every frame from the moment the run scene is asked for (its loading,
    // fly-in and countdowns included); returning false leaves the run there (no figures
    // are printed). A window showing the run paces and draws through it.
    std::function<bool()> afterFrame;
    // The run is drawn in a window: figures are posed and the UI art is read (neither
    // moves a figure of the run).
    bool drawn = false;
    // When set, the real time (nanoseconds) of every frame from the run scene's request on,
    // as a window's frames come (0: the fixed rate); a replay's frames keep their own.
    std::function<int64_t()> frameNs;
    // Called once when the run scene has loaded, with the run's options.
    std::function<void()> onRunSceneLoaded;

private:
    SimOptions options_;
};
