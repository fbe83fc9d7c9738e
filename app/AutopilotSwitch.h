#pragma once
// The window build's demo key: "Autopilot" (P, or the gamepad's Back button) hands the
// current run to the autopilot and takes it back. While it drives, the player's keys for
// the pedals still press the HUD's buttons, but the autopilot holds its own controls
// through the same hooks every frame; taking it back lets go of everything and restores
// the player's steering scheme. A small label says when it is driving.
#include <limits>

#include "app/Autopilot.h"
#include "app/CarControls.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Rect.h"

class AutopilotSwitch : public Behaviour {
public:
    static constexpr const char* kControl = "Autopilot";

    // Adds a switch to every scene loaded from now on (it stays idle where there is no
    // run) and gives the control its keys unless it has some already. `engaged`: each
    // switch starts with the autopilot driving.
    static void Install(bool engaged = false);

    bool engaged() const { return engaged_; }
    // Where the label sits on a screen of that size (pixels, top-left origin): centred at the
    // bottom edge, the one place no screen of a run puts anything.
    static Rect LabelRect(float screenWidth, float screenHeight);
    void Engage(bool on);

    // Before the driving input reads its controls this frame.
    int ExecutionOrder() const override { return std::numeric_limits<int>::min() + 1; }
    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    bool engaged_ = false;
    bool wasHeld_ = false;
    CarControls hands_;
    Autopilot pilot_;
};
