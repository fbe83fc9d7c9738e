#pragma once
// The pause screen of a run, and the freeze every interruption of a run goes through:
// Pause() stops game time and every sound but the button clicks; Resume() undoes it. A
// frozen run only goes on through the countdown (pauseAni), which runs on real time.
// Besides the pause button, losing or regaining the window focus pauses a run that is
// under way, and the first-run reminder and the first-time tips freeze the run while
// they show. Its pages: the run's figures with resume, restart and quit, and the
// settings (mirrors, sound, camera position, control type).
#include <cstdint>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "run/controller/RunScreenLinks.h"
#include "run/controller/TStype.h"
#include "screens/CanvasMatch.h"
#include "screens/PanelBase.h"

class Button;
class Dropdown;
class Image;
class PauseAni;
class Text;
class Transform;

class PauseViewPresenter : public PanelBase<PauseViewPresenter>, public PauseLink {
public:
    // Screens at least this wide for their height (854 / 480) fit the canvas to the height.
    static constexpr float kWideScreen = CanvasMatch::kWideScreen;
    // Real seconds the loading overlay shows before the garage loads.
    static constexpr float kQuitDelay = 1.5f;
    static constexpr const char* kGarageScene = "Garage";

    // Scene data.
    Ref<Button> btnResume, btnRestart, btnQuit;
    Ref<Button> btnShowSet, btnCloseSet;
    Ref<Button> btnMirrors, btnSound;
    Ref<Image> imgPause, imgSet;
    Ref<Image> imgonmirrors, imgoffmirrors;
    Ref<Image> imgonsound, imgoffsound;
    Ref<Dropdown> dropCamera, dropControl;
    Ref<Text> txtScore, txtDistance, txtMiss, txtHightSpeed;
    Ref<PauseAni> pauseAni;
    Template Reminder;
    Template tsHighSpeed, tsOverTake, tsOverTakeCombo, tsErrorRoad;

    // The freeze and its end.
    void Pause() override;
    void Resume() override;

    void ShowPanel() override;
    // Hides the screen and runs the countdown, then Resume.
    void HidePanel() override;
    void ResumeGame() { HidePanel(); }

    void UpdatePauseInfo(int32_t score, float dis, int32_t miss, float high);
    void SetDefController() override;
    void DropControlChange(int32_t i);
    void DropCameraChange(int32_t i);
    void OnBtnMirrorsClick();
    void OnBtnSoundClick();
    void SetMirrorsAndSound();
    void OnBtnShowSetClick();
    void OnBtnCloseSetClick();
    void OnBtnRestartClick();
    void OnBtnQuitClick();
    void CreateReminder() override;
    void CreateFristTs(TStype ts) override;
    // pauseAni.Show; without a countdown on the screen the run goes on at once.
    void ShowCountdown(std::function<void()> done) override;

    void OnApplicationFocus(bool focus) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Places a copy of `t` at the origin of the panel and freezes the run.
    void CreateFrozen(const Template& t);
    Routine LoadGarage();

    // What a countdown stopped by this panel would have done at its end (empty: resume).
    std::function<void()> interrupted_;
};

// The pause screen under `canvas`, hidden, with its countdown; the tip and reminder
// templates are the run scene's to fill in.
PauseViewPresenter* BuildPauseViewPresenter(Transform* canvas);
