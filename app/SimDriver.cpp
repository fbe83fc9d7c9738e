#include "app/SimDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "run/FristReminder.h"
#include "run/FristTs.h"
#include "run/GameController.h"
#include "run/GameMgr.h"
#include "run/InputSystem.h"
#include "run/LineCarControl.h"
#include "run/SteeringWheel.h"

namespace {
::GameController* Run() { return GameMgr::Instance ? GameMgr::Instance->GameController.lock().get() : nullptr; }

void Press(const Ref<Button>& button) {
    if (button && button->gameObject()->activeInHierarchy()) button->onClick.Invoke();
}
}  // namespace

double SimDriver::RunSeconds() const { return runStart_ < 0 ? 0.0 : Time::time() - runStart_; }

void SimDriver::AnswerPrompts() const {
    for (FristReminder* reminder : FindObjectsOfType<FristReminder>()) {
        if (reminder->showControl)
            Press(reminder->btnControlOk);
        else if (reminder->showInput)
            Press(reminder->btnInputOk);
    }
    for (FristTs* tip : FindObjectsOfType<FristTs>()) Press(tip->btnOk);
}

void SimDriver::SetBoost(bool on) {
    if (on == boosting_) return;
    boosting_ = on;
    // As the HUD's boost button: the flag first, then the press or release.
    if (::GameController* run = Run()) {
        run->useFull = on;
        run->CarFull(on);
    }
}

void SimDriver::Hold(const DriveControls& c) {
    InputSystem* input = InputSystem::Instance.get();
    if (!input) return;
    if (!pedalsSet_ || (c.throttle != 0) != (held_.throttle != 0)) input->Accel(c.throttle != 0);
    if (!pedalsSet_ || (c.brake != 0) != (held_.brake != 0)) input->Brake(c.brake != 0);
    pedalsSet_ = true;
    held_ = c;

    // The wheel scheme takes any angle the script asks for; the pause screen's control
    // choice switches schemes the same way.
    if (!input->sWheelControl) {
        input->SwitchController(2);
        if (input->lineCarControl) input->lineCarControl->wheelControl = true;
    }
    if (SteeringWheel* wheel = input->steeringWheel.get()) {
        wheel->wheelBeingHeld = c.steer != 0.0f;
        if (wheel->wheelBeingHeld && wheel->f != 0.0f) wheel->wheelAngle = c.steer * wheel->maximumSteeringAngle / wheel->f;
    }
}

void SimDriver::Update() {
    AnswerPrompts();
    ::GameController* run = Run();
    if (runStart_ < 0 && run && run->start) runStart_ = run->starTime;
    if (runStart_ < 0) return;
    if (GameMgr::Instance && GameMgr::Instance->over) {
        // A crash drops the boost button; the pedals stay as they were.
        SetBoost(false);
        return;
    }
    const DriveControls c = script.At(RunSeconds());
    Hold(c);
    SetBoost(c.boost);
}
