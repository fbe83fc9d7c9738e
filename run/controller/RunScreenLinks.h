#pragma once
// What the run asks of the screens that cover it: the heads-up display, the pause screen
// with its countdown and tips, and the game-over screen. The screens fill `current` with
// an implementation; while one is unset the run goes on without that screen, except that
// a countdown nobody shows ends at once, so a run can always start.
#include <cstdint>
#include <functional>
#include <string>

#include "progress/ModeType.h"
#include "run/controller/TStype.h"

// Both run panels: the figures (GameInfoViewPresenter) and the controls (GameViewPresenter).
class HudLink {
public:
    static inline HudLink* current = nullptr;
    virtual ~HudLink() = default;

    virtual void UpdateScore(int32_t score) = 0;
    virtual void UpdateCurrentSpeed(float kmh) = 0;
    virtual void UpdateDistance(float km) = 0;
    virtual void UpdateHighSpeed(float seconds) = 0;
    virtual void ShowOrHideHighSpeed(bool show) = 0;
    virtual void UpdateComboTime(float fill) = 0;
    virtual void ShowOrHideOverTake(bool isShow, int32_t combo) = 0;
    virtual void ShowOverTakeScore(bool isRight, const std::string& points) = 0;
    // 0 hides the wrong-way badge.
    virtual void UpdateErrorRoad(float seconds) = 0;
    // GameInfoViewPresenter.ShowPanel.
    virtual void ShowInfoPanel() = 0;
    // txtTime.
    virtual void SetTimeText(const std::string& text) = 0;
    // txtCurrentGear.
    virtual void SetCurrentGear(const std::string& text) = 0;
    // Timer runs: the time box shows, with its slide animation off until a pickup.
    // Other runs: the time box hides and the pause and camera buttons move up to its height.
    virtual void SetTimeBoxShown(bool shown) = 0;
    // GameViewPresenter.UpdateImgFull: the gauge shows fuel × 0.1.
    virtual void UpdateImgFull(float fuel) = 0;
    // GameInfoViewPresenter.uiMoveAni switched on or off: the time box slides while a time
    // pickup adds to the clock. Optional: a HUD without that animation keeps this no-op.
    virtual void EnableUiMoveAni(bool /*on*/) {}
    // HidePanel of both run panels: the game-over screen covers the run. Optional like
    // the one above, so a HUD that does not hide keeps the default.
    virtual void HideRunPanels() {}
};

// The pause screen (PauseViewPresenter) and its countdown (pauseAni).
class PauseLink {
public:
    static inline PauseLink* current = nullptr;
    virtual ~PauseLink() = default;

    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void SetDefController() = 0;
    virtual void CreateFristTs(TStype ts) = 0;
    virtual void CreateReminder() = 0;
    // pauseAni.Show: calls `done` once the countdown has ended.
    virtual void ShowCountdown(std::function<void()> done) = 0;
};

// What the HUD's driving buttons and the pause screen's control type reach of the driving
// input (InputSystem): the pedals, the steering arrows and the control scheme.
class DrivingControlsLink {
public:
    static inline DrivingControlsLink* current = nullptr;
    virtual ~DrivingControlsLink() = default;

    virtual void Accel(bool state) = 0;
    virtual void Brake(bool state) = 0;
    // InputSystem.left and InputSystem.right: a steering arrow is held.
    virtual void SetLeft(bool held) = 0;
    virtual void SetRight(bool held) = 0;
    virtual void SwitchController(int32_t i) = 0;
};

// The figures of a crash that the game-over screen turns into its OverArgs record.
struct OverRecord {
    ::ModeType modeType = ::ModeType::One;
    int32_t score = 0;
    float distance = 0;   // km
    int32_t miss = 0;
    float highSpeedTime = 0;
    float errorRoadTime = 0;
    bool showRate = false;
    bool showCar3 = false;
    bool showCar7 = false;
};

// The game-over screen (OverViewPresenter).
class OverLink {
public:
    static inline OverLink* current = nullptr;
    virtual ~OverLink() = default;

    virtual void ShowPanel(const OverRecord& record) = 0;
    // A continue: hides the screen and switches its component off.
    virtual void HideForContinue() = 0;
};
