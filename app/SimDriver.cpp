#include "app/SimDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "run/FristReminder.h"
#include "run/FristTs.h"
#include "run/GameController.h"
#include "run/GameMgr.h"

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

DriveControls SimDriver::Controls() {
    if (!autopilot) return script.At(RunSeconds());
    if (const RoadView* view = eyes_.Watch()) return pilot_.Drive(*view);
    return {};
}

std::optional<DriveControls> SimDriver::Held() {
    if (playback) {
        if (played_ >= playback->size()) return std::nullopt;
        const ReplayFrame& frame = (*playback)[played_];
        if (frame.dtNs != Time::unscaledDeltaTimeNs() && !divergence) divergence = played_;
        ++played_;
        return frame.controls;
    }
    if (runStart_ < 0 || (GameMgr::Instance && GameMgr::Instance->over)) return std::nullopt;
    return Controls();
}

void SimDriver::Update() {
    AnswerPrompts();
    ::GameController* run = Run();
    if (runStart_ < 0 && run && run->start) runStart_ = run->starTime;
    const std::optional<DriveControls> held = Held();
    if (recording) recording->push_back({Time::unscaledDeltaTimeNs(), held});
    if (held) {
        hands_.Hold(*held);
    } else if (runStart_ >= 0 && GameMgr::Instance && GameMgr::Instance->over) {
        // A crash drops the boost button; the pedals stay as they were.
        hands_.SetBoost(false);
    }
}
