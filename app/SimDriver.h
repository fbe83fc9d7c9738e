#pragma once
// The headless runner's hands on the wheel: the run's driving input, fed from a script.
// Until the first countdown has ended it drives as the player's input does then (no
// pedals, no steering); after that it holds the script's controls for the seconds since
// that moment, presses and releases boost the way the HUD button does, and after a crash
// keeps the pedals held while the car slides.
#include "app/DriveScript.h"
#include "run/DrivingInputLink.h"

class SimDriver : public DrivingInputLink {
public:
    DriveScript script = DriveScript::Constant({});

    // Engine time at which the first countdown ended; negative before.
    double runStart() const { return runStart_; }
    // Seconds of game time since the first countdown ended (0 before).
    double RunSeconds() const;

    void FixedUpdate() override;
    void OverUpdate() override;

private:
    void SetBoost(bool on);
    double runStart_ = -1.0;
    DriveControls held_;
    bool boosting_ = false;
};
