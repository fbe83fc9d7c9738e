#pragma once
// The driving controls over the road: the throttle and brake of each of the three control
// sets, the steering arrows, boost (held), horn, camera and pause. Held buttons act from
// press to release and are told apart by their scene name, so one handler serves them all;
// horn, camera and pause act on the click. The driving input decides which control set
// shows. Keys and gamepad buttons reach boost, horn, camera and pause through the named
// virtual controls.
#include <string>

#include "platform/core/GameObject.h"
#include "screens/PanelBase.h"

class Button;
class Image;
class Transform;

class GameViewPresenter : public PanelBase<GameViewPresenter> {
public:
    // The gauge's fill per unit of fuel: ten units fill it.
    static constexpr float kGaugePerFuel = 0.1f;

    // Scene data.
    Ref<Button> btnThrottleW, btnBrakeW;
    Ref<Button> btnThrottleG, btnBrakeG;
    Ref<Button> btnThrottleA, btnBrakeA;
    Ref<Button> btnSteerLeft, btnSteerRight;
    Ref<Button> btnFull;
    Ref<Button> btnHorn;
    Ref<Button> btnCamera;
    Ref<Button> btnPause;
    Ref<Image> imgFull;

    void OnDownAlways(GameObject* go) { BtnAlways(go, true); }
    void OnUpAlways(GameObject* go) { BtnAlways(go, false); }
    // b: pressed (true) or released (false).
    void BtnAlways(GameObject* go, bool b);

    void OnBtnHornClick();
    void OnBtnCameraClick();
    void OnBtnPauseClick();
    void UseFull(bool flag);
    void UpdateImgFull(float fuel);

    // Showing the controls takes the banner away: it would cover them.
    void ShowPanel() override;

protected:
    void Awake() override;
};

// The controls panel under `canvas` (stretched over it), with all three control sets
// shown; the driving input hides the ones not in use.
GameViewPresenter* BuildGameViewPresenter(Transform* canvas);
