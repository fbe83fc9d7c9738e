#pragma once
// The run's figures over the road: speedometer, gear, score, distance, the Timer clock,
// the high-speed and wrong-way badges, the overtake combo and the points of each pass.
// It is the screens' side of the run's HUD hook: the two controls-panel figures (the fuel
// gauge, the buttons that move up when there is no clock) go on to GameViewPresenter.
//
// The high-speed and wrong-way badges share two slots: the one shown first takes the upper
// slot, one shown while the other is up takes the lower, and when one goes the other moves
// up. The slots are where the scene lays the two badges out, read one frame after start.
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "run/controller/RunScreenLinks.h"
#include "run/controller/SettledUpdate.h"
#include "screens/ShownText.h"
#include "screens/PanelBase.h"

class Image;
class ScoreAni;
class Text;
class Transform;
class UIMoveAni;

class GameInfoViewPresenter : public PanelBase<GameInfoViewPresenter>, public HudLink {
public:
    // The needle's angle at speed 0 and how far it turns by kNeedleFullSpeed (km/h).
    static constexpr float kNeedleZero = 165.0f;
    static constexpr float kNeedleSweep = 155.0f;
    static constexpr float kNeedleFullSpeed = 150.0f;
    // How far below the top edge the figures start (layout units): clear of the top banner
    // (50 units high on the 854×480 layout), which shows while a run starts and during the
    // first-run reminder.
    static constexpr float kBannerClearance = 56.0f;

    // Scene data.
    Ref<Text> txtCurrentSpeed;
    Ref<Image> imgIndic;
    Ref<Text> txtScore;
    Ref<Text> txtDistance;
    Ref<Text> txtCurrentGear;
    Ref<Text> txtTime;
    Ref<Image> imgTime;
    Ref<UIMoveAni> uiMoveAni;
    Ref<Image> imgHighSpeed;
    Ref<Text> txtHighSpeed;
    Ref<Image> imgErrorRoad;
    Ref<Text> txtErrorRoadTime;
    Ref<Image> imgOverTake;
    Ref<Text> txtCombo;
    Ref<Image> imgComboTime;
    Ref<ScoreAni> LeftScoreAni;
    Ref<ScoreAni> RightScoreAni;

    Vector3 pos0;   // the upper badge slot
    Vector3 pos1;   // the lower badge slot
    Vector3 temp;   // the needle's rotation being built

    void UpdateCurrentSpeed(float speed) override;
    void UpdateScore(int32_t score) override;
    void UpdateDistance(float km) override;
    void UpdateHighSpeed(float seconds) override;
    void ShowOrHideHighSpeed(bool show) override;
    void UpdateErrorRoad(float seconds) override;
    void ShowOrHideOverTake(bool show, int32_t combo) override;
    void UpdateComboTime(float f) override;
    void ShowOverTakeScore(bool isRight, const std::string& points) override;

    // HudLink's remaining hooks.
    void ShowInfoPanel() override { ShowPanel(); }
    void SetTimeText(const std::string& text) override;
    void SetCurrentGear(const std::string& text) override;
    void SetTimeBoxShown(bool shown) override;
    void UpdateImgFull(float fuel) override;
    void EnableUiMoveAni(bool on) override;
    // Both run panels: this one and the controls.
    void HideRunPanels() override;

    void Start() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine TakeBadgeSlots();

    // Each readout keyed on what its text is made from (see the formats in the source).
    ShownText<long> speedText_{0};
    ShownText<int32_t> scoreText_;
    ShownText<double> distanceText_, highSpeedText_, errorRoadText_;
    // The needle's Euler angles are turned into a rotation again only when they change.
    SettledUpdate<Transform*, Quaternion, Vector3> needleTurn_;
};

// The figures panel under `canvas` (stretched over it), with its widget tree.
GameInfoViewPresenter* BuildGameInfoViewPresenter(Transform* canvas);
