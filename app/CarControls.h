#pragma once
// A player's hands on the run's controls: the pedals through the driving input's controls
// hook (what the HUD's pedal buttons call), the steering through the on-screen wheel held
// at an angle, the boost the way the HUD's boost button works it. Only changes are passed
// on, as buttons are pressed and let go, not pressed every frame.
//
// The wheel takes any steering value, so holding switches the driving input to the wheel
// scheme; Release lets go of everything and gives back the scheme the player had.
#include "app/DriveScript.h"

class CarControls {
public:
    // Holds `c` on the current run's car from this frame on.
    void Hold(const DriveControls& c);
    // Presses or lets go of the boost button alone.
    void SetBoost(bool on);
    // Pedals up, wheel and boost let go, the player's own steering scheme back.
    void Release();
    bool holding() const { return holding_; }

private:
    DriveControls held_;
    bool holding_ = false;
    bool boosting_ = false;
    int savedScheme_ = -1;           // the scheme before the first hold (-1: none)
    bool savedWheelControl_ = false;
};
