#include "app/SimDriver.h"

#include "platform/core/Time.h"
#include "run/GameController.h"
#include "run/GameMgr.h"
#include "run/LineCarControl.h"

namespace {
::GameController* Run() { return GameMgr::Instance ? GameMgr::Instance->GameController.lock().get() : nullptr; }
}  // namespace

double SimDriver::RunSeconds() const { return runStart_ < 0 ? 0.0 : Time::time() - runStart_; }

void SimDriver::SetBoost(bool on) {
    if (on == boosting_) return;
    boosting_ = on;
    // As the HUD's boost button: the flag first, then the press or release.
    if (::GameController* run = Run()) {
        run->useFull = on;
        run->CarFull(on);
    }
}

void SimDriver::FixedUpdate() {
    LineCarControl* car = lineCarControl;
    if (!car) return;
    ::GameController* run = Run();
    if (runStart_ < 0 && run && run->start) runStart_ = run->starTime;
    if (runStart_ < 0) {
        car->Move(0.0f, 0.0f, 0);
        return;
    }
    const DriveControls c = script.At(RunSeconds());
    if (c.brake != held_.brake) car->OnBrakeSkid(c.brake != 0);
    held_ = c;
    SetBoost(c.boost);
    car->Move(c.steer, c.throttle, c.brake);
}

void SimDriver::OverUpdate() {
    // A crash drops the boost button with everything else.
    SetBoost(false);
    if (LineCarControl* car = lineCarControl) car->Move(0.0f, held_.throttle, held_.brake);
}
