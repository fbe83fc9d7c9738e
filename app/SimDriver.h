#pragma once
// The headless runner's player: it works the run's controls as a player's fingers do.
// The pedals go through the driving input's controls hook (what the HUD's pedal buttons
// call), the steering through the on-screen wheel held at the script's angle, the boost
// the way the HUD's boost button does. It answers the first-run reminder and the tips at
// once with their OK buttons, so their pauses and countdowns still happen. Until the first
// countdown has ended it touches no pedal; after that it holds the script's controls for
// the seconds since that moment, and after a crash it keeps the pedals where they were
// while the car slides (the driving input drives the crashed car with them).
#include <limits>

#include "app/DriveScript.h"
#include "platform/core/Behaviour.h"

class SimDriver : public Behaviour {
public:
    DriveScript script = DriveScript::Constant({});

    // Engine time at which the first countdown ended; negative before.
    double runStart() const { return runStart_; }
    // Seconds of game time since the first countdown ended (0 before).
    double RunSeconds() const;

    // Before the driving input reads its controls this frame.
    int ExecutionOrder() const override { return std::numeric_limits<int>::min() + 1; }
    void Update() override;

private:
    void AnswerPrompts() const;
    void Hold(const DriveControls& c);
    void SetBoost(bool on);
    double runStart_ = -1.0;
    DriveControls held_;
    bool pedalsSet_ = false;
    bool boosting_ = false;
};
