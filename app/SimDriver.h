#pragma once
// The headless runner's player: it works the run's controls as a player's fingers do
// (CarControls), either holding a script's controls or letting the autopilot drive. It
// answers the first-run reminder and the tips at once with their OK buttons, so their
// pauses and countdowns still happen. Until the first countdown has ended it touches no
// pedal; after that it holds the controls for the seconds since that moment, and after a
// crash it keeps the pedals where they were while the car slides (the driving input
// drives the crashed car with them).
#include <limits>
#include <vector>

#include "app/Autopilot.h"
#include "app/CarControls.h"
#include "app/DriveScript.h"
#include "app/Replay.h"
#include "app/RoadScan.h"
#include "platform/core/Behaviour.h"

class SimDriver : public Behaviour {
public:
    DriveScript script = DriveScript::Constant({});
    // Drive by the autopilot instead of the script.
    bool autopilot = false;
    // When set, every frame's time and held controls are appended here.
    std::vector<ReplayFrame>* recording = nullptr;
    // When set, the controls come from these frames, one a frame, instead of the script
    // or the autopilot; `divergence` tells the first frame whose time differs.
    const std::vector<ReplayFrame>* playback = nullptr;
    std::optional<size_t> divergence;

    // A run recorded in the window: its frames carry the car's input at their end.
    bool CarPlayback() const { return playback && played_ < playback->size() && (*playback)[played_].car; }
    // The real time of the next frame to play (0 when none is left or none is recorded).
    int64_t NextFrameNs() const;
    // After every frame: a window recording's input goes where the car reads it.
    void EndOfFrame();

    // What of the first-run reminder and the tips can be answered now: a number that
    // changes when one is answered (0: nothing is up).
    static int PromptState();

    // Engine time at which the first countdown ended; negative before.
    double runStart() const { return runStart_; }
    // Seconds of game time since the first countdown ended (0 before).
    double RunSeconds() const;

    // Before the driving input reads its controls this frame.
    int ExecutionOrder() const override { return std::numeric_limits<int>::min() + 1; }
    void Update() override;

private:
    void AnswerPrompts() const;
    DriveControls Controls();
    // The controls of this frame; empty when nobody touches the pedals.
    std::optional<DriveControls> Held();
    size_t played_ = 0;   // frames taken from `playback`
    double runStart_ = -1.0;
    CarControls hands_;
    RoadScan eyes_;
    Autopilot pilot_;
};
