#pragma once
// The game-over screen. At a crash it waits 2.5 s (real time: the run freezes once the
// screen takes over), lets an interstitial advertisement through, credits the run's
// coins and offers a continue for a rewarded advertisement under a short countdown. When
// the countdown ends or the player declines, the results page follows with the triple
// collection and at most one extra offer: the rate prompt, else car 3, else car 7.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "run/controller/RunScreenLinks.h"
#include "screens/run/OverArgs.h"
#include "screens/PanelBase.h"

class Button;
class Image;
class TangkuangAni;
class Text;

class OverViewPresenter : public PanelBase<OverViewPresenter>, public OverLink {
public:
    static constexpr float kShowDelay = 2.5f;       // s of real time before the pages
    static constexpr float kMenuHiddenFor = 3.0f;   // s of real time the menu button waits

    // Scene data.
    Ref<Image> imgCrashed;                // the continue page
    Ref<TangkuangAni> tangkuangAni;       // its countdown
    Ref<Button> btnFree;
    Ref<Button> btnCancel;
    Ref<Image> imgOver;                   // the results page; the parents of txtErrorRoadTime
                                          // and txtTotalCoins are its wrong-way and total rows
    Ref<Text> txtScore, txtScoreCoins, txtDistance, txtDistanceCoins, txtMiss, txtMissCoins;
    Ref<Text> txtHighSpeedTime, txtHighSpeedCoins, txtErrorRoadTime, txtErrorRoadCoins, txtTotalCoins, txtX3;
    Ref<Button> btnRestart;               // collect three times the coins
    Ref<Button> btnMenu;
    Ref<Button> btnRate;
    Ref<Button> btnShare;
    Ref<GameObject> coinBurst;            // a burst of coins over the total, played as coins are paid
    Template rate;                        // the rate prompt (RatePanel)
    Template car3;                        // the car offers (OverTanKuang)
    Template car7;

    OverArgs overArgs;

    using PanelBehaviour::ShowPanel;
    void ShowPanel(OverArgs oa);
    void OnBtnFreeClick();
    void btnCancelActive();
    void HideCancel();
    void OnBtnRestartClick();
    void OnBtnMenuClick();
    // Writes the results page from overArgs.
    void UpdateOverInfo();

    // OverLink: the run's crash and a granted continue.
    void ShowPanel(const OverRecord& record) override;
    void HideForContinue() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine DelayedShow();
    Routine ShowMenuLater();
    void Show();
    void ShowOver();
    void CreateOffer();
    void UnlockChampion();
    // The rewarded triple collection of this game over.
    void CollectX3();
    void PlayCoinBurst();

    // Where the total row sits when the wrong-way row shows above it.
    Vector3 totalRowHome;
    bool x3Collected = false;
    bool overShown = false;   // the results page of this game over is up
    Coroutine delayedShow;
    Coroutine menuLater;
};
