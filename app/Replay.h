#pragma once
// A recorded run: what it started from and every frame's time and input, enough to play
// the same run again (a run is deterministic given these). The file is JSON lines:
//   {"rushlane_replay": <format>, "game": "<version>", ...header...}
//   [frame ns] or [frame ns, throttle, brake, steer, boost]     one line per frame
//   or, for a run recorded in the window, [frame ns, [steer, motor, brake, boost, answered]]
//   {"result": {...the run's figures...}}
// Frames are those of the run scene from its first one on; a frame without controls is
// one where nobody touched the pedals (the fly-in, a countdown, the slide after a crash).
// A file from another format or game version is refused, never played: the same inputs
// drive a different run on a different game.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/DriveScript.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"

// The driving input as the car's controls hold it at a frame's end, where the next
// frame's physics reads it (a run in the window: on-screen buttons, tilt or the wheel).
struct CarInput {
    float steer = 0.0f;
    float motor = 0.0f;
    int32_t brake = 0;
    bool boost = false;
    bool answered = false;   // a first-run reminder or tip was answered this frame
    bool operator==(const CarInput&) const = default;
};

struct ReplayFrame {
    int64_t dtNs = 0;                        // the frame's real (unscaled) time
    std::optional<DriveControls> controls;   // held this frame; empty: none
    std::optional<CarInput> car;             // a window run's input at the frame's end
};

struct Replay {
    static constexpr int kFormat = 2;
    // Files larger than this are refused before they are read (an hour at 1000 frames
    // a second stays far below it).
    static constexpr size_t kMaxBytes = size_t{256} << 20;

    std::string game;   // the version of the game that recorded it
    // The run's choices: map, mode, car, seed, frame rate, length, traffic, continues,
    // the simulated advertising network and the consent answer. (driver, prefs and
    // events are not part of a run.)
    SimOptions run;
    std::string driver;                                  // who drove (for the reader)
    std::map<std::string, PlayerPrefs::Value> profile;   // every stored value at launch
    nlohmann::json car;        // the chosen car's paint and upgrade levels (for the reader)
    // A run recorded in the window starts from where the engine's random source stood at
    // the run scene's load (its frames then carry the car's input); empty: from `run.seed`.
    std::optional<Random::State> random;
    // ... and where the engine's clock stood then (its time and fixed-step phase).
    std::optional<Time::Stand> clock;
    std::vector<ReplayFrame> frames;
    nlohmann::json result;     // the figures the run ended with

    // Writes the file (beside it first, then moved over it, so a reader never sees half a
    // file); an error message, or empty. A recording longer than `maxBytes` is not written.
    std::string Save(const std::string& path, size_t maxBytes = kMaxBytes) const;
    // Reads a file; nullopt with `error` set for a file that is missing, not a regular
    // file, too large, damaged, or from another format or game version.
    static std::optional<Replay> Load(const std::string& path, std::string& error);
    static std::optional<Replay> Parse(const std::string& text, std::string& error);
};
