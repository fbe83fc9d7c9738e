/*
 * Works the car from a DriveControls through the player's own input objects. The first Hold saves
 * the steering scheme and sends both pedals; later ones send a pedal only when it changes, while
 * wheel and boost are looked at on each call. Release undoes what is held and puts the saved
 * scheme back.
 */
#include "app/CarControls.h"

#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/input/InputSystem.h"
#include "run/car/LineCarControl.h"
#include "run/input/SteeringWheel.h"

namespace {
::GameController* Run() { return GameMgr::Instance ? GameMgr::Instance->GameController.lock().get() : nullptr; }

constexpr int kWheelScheme = 2;

int SchemeOf(const InputSystem& input) {
    if (input.accelInput) return 0;
    if (input.arrowInput) return 1;
    if (input.sWheelControl) return kWheelScheme;
    return -1;
}
}  // namespace

void CarControls::SetBoost(bool on) {
    if (on == boosting_) return;
    boosting_ = on;
    // As the HUD's boost button: the flag first, then the press or release.
    if (::GameController* run = Run()) {
        run->useFull = on;
        run->CarFull(on);
    }
}

void CarControls::Hold(const DriveControls& c) {
    InputSystem* input = InputSystem::Instance.get();
    if (!input) return;
    if (!holding_) {
        savedScheme_ = SchemeOf(*input);
        savedWheelControl_ = input->lineCarControl && input->lineCarControl->wheelControl;
    }
    // Throttle 1, 1, 0 over three calls sends Accel(true) once, then Accel(false).
    if (!holding_ || (c.throttle != 0) != (held_.throttle != 0)) input->Accel(c.throttle != 0);
    if (!holding_ || (c.brake != 0) != (held_.brake != 0)) input->Brake(c.brake != 0);
    holding_ = true;
    held_ = c;

    // The pause screen's control choice switches schemes the same way.
    if (!input->sWheelControl) {
        input->SwitchController(kWheelScheme);
        if (input->lineCarControl) input->lineCarControl->wheelControl = true;
    }
    if (SteeringWheel* wheel = input->steeringWheel.get()) {
        wheel->wheelBeingHeld = c.steer != 0.0f;
        // The zero test guards the division. With steer 0.5, a maximum of 200 and f at 2, the
        // angle is 50.
        if (wheel->wheelBeingHeld && wheel->f != 0.0f) wheel->wheelAngle = c.steer * wheel->maximumSteeringAngle / wheel->f;
    }
    SetBoost(c.boost);
}

void CarControls::Release() {
    // Comes before the holding_ test because SetBoost can also be called without Hold.
    SetBoost(false);
    if (!holding_) return;
    holding_ = false;
    InputSystem* input = InputSystem::Instance.get();
    if (!input) return;
    if (held_.throttle != 0) input->Accel(false);
    if (held_.brake != 0) input->Brake(false);
    held_ = {};
    if (SteeringWheel* wheel = input->steeringWheel.get()) wheel->wheelBeingHeld = false;
    // A player already on the wheel scheme has nothing to be switched back.
    if (savedScheme_ != kWheelScheme) {
        input->SwitchController(savedScheme_);
        if (input->lineCarControl) input->lineCarControl->wheelControl = savedWheelControl_;
    }
}
