/*
 * Feeds the run its controls each frame by one of two paths. With a script, the autopilot or a
 * recording of held controls, Update gets them from Held and works them through hands_. With a
 * window recording, Update leaves the pedals alone and EndOfFrame writes the recorded input into
 * InputSystem. Both paths advance the same played_ index, so a frame's entry must be taken by just
 * one of them.
 */
#include "app/SimDriver.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/input/InputSystem.h"

namespace {
::GameController* Run() { return GameMgr::Instance ? GameMgr::Instance->GameController.lock().get() : nullptr; }

void Press(const Ref<Button>& button) {
    if (button && button->gameObject()->activeInHierarchy()) button->onClick.Invoke();
}
}  // namespace

double SimDriver::RunSeconds() const { return runStart_ < 0 ? 0.0 : Time::time() - runStart_; }

int SimDriver::PromptState() {
    int state = 0;
    auto up = [](const Ref<Button>& b) { return b && b->gameObject()->activeInHierarchy(); };
    for (FristReminder* reminder : FindObjectsOfType<FristReminder>()) {
        if (reminder->showControl && up(reminder->btnControlOk)) state |= 1;
        else if (reminder->showInput && up(reminder->btnInputOk)) state |= 2;
    }
    // Tips add up, so one closing beside another still changes the number: a control reminder with
    // two tips gives 1 + 4 + 4 = 9, and 5 once a tip is answered.
    for (FristTs* tip : FindObjectsOfType<FristTs>())
        if (up(tip->btnOk)) state += 4;
    return state;
}

// An entry of held controls also gives 0, which leaves the runner to its own frame time.
int64_t SimDriver::NextFrameNs() const {
    if (!playback || played_ >= playback->size() || !(*playback)[played_].car) return 0;
    return (*playback)[played_].dtNs;
}

void SimDriver::EndOfFrame() {
    if (!CarPlayback()) return;
    const ReplayFrame& frame = (*playback)[played_];
    // Keeps the index of the first differing frame only, taken before played_ moves on; playback
    // continues.
    if (frame.dtNs != Time::unscaledDeltaTimeNs() && !divergence) divergence = played_;
    ++played_;
    const CarInput& c = *frame.car;
    if (InputSystem* input = InputSystem::Instance.get()) {
        input->motorInput = c.motor;
        input->steerInput = c.steer;
        if (input->handBrake != c.brake) input->Brake(c.brake != 0);
    }
    // The boost as the HUD's button works it, only when the recording's differs.
    if (::GameController* run = Run(); run && run->useFull != c.boost) {
        run->useFull = c.boost;
        run->CarFull(c.boost);
    }
}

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
    // No controls before the countdown ends or while the run is over; they resume if a continue
    // clears `over`.
    if (runStart_ < 0 || (GameMgr::Instance && GameMgr::Instance->over)) return std::nullopt;
    return Controls();
}

void SimDriver::Update() {
    ::GameController* run = Run();
    if (runStart_ < 0 && run && run->start) runStart_ = run->starTime;
    if (CarPlayback()) {
        // The player answered the prompts when the recording says; the input comes at the
        // frame's end.
        if ((*playback)[played_].car->answered) AnswerPrompts();
        // Held must not run here: it would advance played_, and EndOfFrame would then play the
        // following entry.
        return;
    }
    AnswerPrompts();
    const std::optional<DriveControls> held = Held();
    // Frames with no controls are recorded too, because playback takes one entry a frame and would
    // otherwise run ahead.
    if (recording) recording->push_back({Time::unscaledDeltaTimeNs(), held, std::nullopt});
    if (held) {
        hands_.Hold(*held);
    } else if (runStart_ >= 0 && GameMgr::Instance && GameMgr::Instance->over) {
        // A crash drops the boost button; the pedals stay as they were.
        hands_.SetBoost(false);
    }
}
