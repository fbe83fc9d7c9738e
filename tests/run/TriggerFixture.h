#pragma once
// Runs with the real triggers mounted on the test car: the overtake trigger 1 m above it,
// a near-miss side trigger, a front contact zone three levels below the root, time pickups,
// and a pause screen stand-in that really freezes the run and makes the tip and reminder
// panels from templates.
#include <vector>

#include "platform/core/Template.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "run/triggers/TriggerScore.h"
#include "run/triggers/TriggerStar.h"
#include "run/triggers/TriggerStarFont.h"
#include "tests/run/RunFixture.h"

// A time pickup as the run scene has it: a trigger box tagged "AddTime" with a kinematic
// body, so the trigger behind the player sees it too.
Template TestPickupTemplate();
// A tip panel with its OK button.
Template TestTipTemplate();
// The reminder with its two pages, each an image with its OK button.
Template TestReminderTemplate();

class TimeAniHud : public RecordingHud {
public:
    std::vector<bool> uiMoveAni;   // every switch of the time box's slide
    void EnableUiMoveAni(bool on) override { uiMoveAni.push_back(on); }
};

// The pause screen's contract: Pause and Resume set the time scale; the tips and the
// reminder are made from their templates and pause the run.
class FreezingPause : public RecordingPause {
public:
    std::vector<Ref<GameObject>> panels;
    void Pause() override;
    void Resume() override;
    void CreateFristTs(TStype ts) override;
    void CreateReminder() override;
};

class TriggerTest : public RunTest {
protected:
    void SetUp() override;

    // The test car in a run of `mode` that has started, with the overtake trigger on it.
    void Begin(::ModeType mode = ::ModeType::One, Vector3 at = Vector3::zero());
    // The overtake trigger, parented to `car` at (0, 1, 0) as the run start does.
    TriggerScore* MountOverTakeTrigger(LineCarControl* car);
    // A side trigger on the car's right with its spark marker (listed in the car's `ts`).
    TriggerStar* MountSideStar(LineCarControl* car);
    // The front zone at Body/Mount/FrontZone.
    TriggerStarFont* MountFrontZone(LineCarControl* car);
    // A still box with a tag (a barrier, a police car, ...), without a body.
    static GameObject* StillBox(const char* tag, Vector3 position, Vector3 size = {1.0f, 1.4f, 4.0f});

    // The car drives on at `kmh` (a partial throttle holds the speed).
    void Cruise(float kmh);
    // The car stays where it is: no more driving input (it keeps the speed it has).
    void Hold();

    LineCarControl* car = nullptr;
    std::shared_ptr<GameController> gc;

    TimeAniHud timeHud;
    FreezingPause freezing;
};
