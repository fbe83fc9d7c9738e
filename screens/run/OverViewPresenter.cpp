/*
 * Takes a crash through two pages: ShowPanel stores the figures and starts the delay, Show freezes
 * time, credits the coins and opens the continue page, and ShowOver swaps that for the results.
 * The labels, the credit and the choice of offer all read overArgs, so it is set before anything
 * else. x3Collected and overShown record what this game over has already done, and only ShowPanel
 * clears them. Callbacks handed to advertisements hold a Ref and test it, since they may return
 * after the screen is gone.
 */
#include "screens/run/OverViewPresenter.h"

#include <string>

#include "bridge/Ads.h"
#include "bridge/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameContext.h"
#include "progress/MapManager.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/PlayServicesIds.h"
#include "run/controller/AchievementUnlock.h"
#include "run/controller/GameMgr.h"
#include "screens/run/OverTanKuang.h"
#include "screens/UiTransform.h"
#include "screens/anim/TangkuangAni.h"
#include "sdk/core/SDKMgr.h"

namespace {
void SetText(const Ref<Text>& txt, const std::string& value) {
    if (txt) txt->text(value);
}

void ShowPage(const Ref<Image>& page, bool show) {
    if (page) page->gameObject()->SetActive(show);
}

// The rows have no fields of their own: each is reached as the parent of its figure, and is null
// when that text is not set.
Transform* RowOf(const Ref<Text>& txt) { return txt ? txt->transform()->parent() : nullptr; }
}  // namespace

void OverViewPresenter::Awake() {
    PanelBase::Awake();
    OverLink::current = this;
    Ref<OverViewPresenter> self(this);
    // The inner lambda copies self, because it outlives Awake; the outer one may borrow it, being
    // used only in the four calls below.
    auto bind = [&self](const Ref<Button>& btn, void (OverViewPresenter::*handler)()) {
        RegisterBtn(btn.get(), [self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(btnCancel, &OverViewPresenter::btnCancelActive);
    bind(btnFree, &OverViewPresenter::OnBtnFreeClick);
    bind(btnMenu, &OverViewPresenter::OnBtnMenuClick);
    bind(btnRestart, &OverViewPresenter::OnBtnRestartClick);
    RegisterBtn(btnRate.get(), [] { GameManager::RateGame(); });
    RegisterBtn(btnShare.get(), [] { GameManager::ShareOther(); });
    if (tangkuangAni) tangkuangAni->action = [self] {
        if (self) self->HideCancel();
    };
    // Remembered before UpdateOverInfo can move the row; afterwards its own position no longer
    // tells where it belongs.
    if (Transform* totalRow = RowOf(txtTotalCoins)) totalRowHome = UiTransform::LocalPosition(totalRow);
}

void OverViewPresenter::OnDestroy() {
    // Clears the link only if it is still this screen's, so a screen that registered later stays
    // reachable.
    if (OverLink::current == this) OverLink::current = nullptr;
}

// --- the crash ---

void OverViewPresenter::ShowPanel(const OverRecord& record) {
    OverArgs oa(record.modeType, record.score, record.distance, record.miss, record.highSpeedTime,
                record.errorRoadTime);
    // The flags are not constructor arguments; one that is not copied here never reaches
    // CreateOffer.
    oa.showRate = record.showRate;
    oa.showCar3 = record.showCar3;
    oa.showCar7 = record.showCar7;
    ShowPanel(oa);
}

void OverViewPresenter::ShowPanel(OverArgs oa) {
    overArgs = oa;
    // Both flags belong to one game over. Were overShown left true after an earlier results page,
    // ShowOver would return at once and the continue page would stay up.
    x3Collected = false;
    overShown = false;
    enabled(true);   // a continue switched the screen off
    UpdateOverInfo();
    // Both pages stay down until the delay is over; the continue page's countdown starts
    // when that page shows, not with the root.
    ShowPage(imgCrashed, false);
    ShowPage(imgOver, false);
    PanelBehaviour::ShowPanel();
    SDKMgr::Instance()->ShowBanner("", true);
    if (HudLink* hud = HudLink::current) hud->HideRunPanels();
    // A delay still waiting from an earlier call would reach Show as well, and the coins would be
    // credited twice.
    if (delayedShow) StopCoroutine(delayedShow);
    delayedShow = StartCoroutine(DelayedShow());
}

Routine OverViewPresenter::DelayedShow() {
    co_await WaitForSecondsRealtime(kShowDelay);
    Ref<OverViewPresenter> self(this);
    std::function<void()> show = [self] {
        if (self) self->Show();
    };
    if (Ads* ads = Ads::ads.get())
        ads->showAdMobInterstitial(std::move(show));
    else
        show();
}

void OverViewPresenter::Show() {
    // Time stands still from here on, so the later waits of this screen count real time.
    Time::timeScale(0.0f);
    if (tangkuangAni) tangkuangAni->enabled(true);   // it switches itself off when it ends
    ShowPage(imgCrashed, true);
    PlayerManager* player = PlayerManager::Instance;
    if (player) {
        // The single total is paid here, before the player chooses between continuing and the
        // results.
        player->AddCoins(overArgs.totalCoins);
        GameManager::submitScore(PlayServicesIds::leaderboard_high_score(), player->BasetScore());
    }
    const Map* map = MapManager::Instance ? MapManager::Instance->currentMap : nullptr;
    if (map && map->type == ::ModeType::One) UnlockChampion();
}

void OverViewPresenter::UnlockChampion() {
    for (const char* tier : {Player::The_Champion_Bronze, Player::The_Champion_Bronze2, Player::The_Champion_Bronze3})
        AchievementUnlock::Unlock(tier);
}

// --- the continue page ---

void OverViewPresenter::OnBtnFreeClick() {
    // No callback goes along: a granted continue comes back through OverLink, as HideForContinue.
    if (GameContext* context = GameContext::gameContext.get()) context->WatchVedio(AdGetType::GetLifeInGame);
}

void OverViewPresenter::btnCancelActive() { HideCancel(); }

void OverViewPresenter::HideCancel() {
    if (tangkuangAni) tangkuangAni->enabled(false);   // stops the ticking too
    ShowOver();
}

void OverViewPresenter::HideForContinue() {
    HidePanel();
    enabled(false);
}

// --- the results page ---

void OverViewPresenter::ShowOver() {
    // The cancel button and the end of the countdown both lead here; a second pass would replay
    // the burst and create another offer.
    if (overShown) return;
    overShown = true;
    ShowPage(imgCrashed, false);
    ShowPage(imgOver, true);
    PlayCoinBurst();
    if (btnMenu) {
        btnMenu->gameObject()->SetActive(false);
        if (menuLater) StopCoroutine(menuLater);
        menuLater = StartCoroutine(ShowMenuLater());
    }
    CreateOffer();
}

Routine OverViewPresenter::ShowMenuLater() {
    // A wait on game time would never end, as Show has set the time scale to 0.
    co_await WaitForSecondsRealtime(kMenuHiddenFor);
    if (btnMenu) btnMenu->gameObject()->SetActive(true);
}

void OverViewPresenter::CreateOffer() {
    const Template* offer = nullptr;
    // Stays -1 for the rate prompt, which has no car to be told about; that is what skips Init
    // below.
    int32_t carid = -1;
    if (overArgs.showRate) {
        offer = &rate;
    } else if (overArgs.showCar3) {
        offer = &car3;
        carid = 3;
    } else if (overArgs.showCar7) {
        offer = &car7;
        carid = 7;
    }
    // A chosen template that is not set ends the search: with showCar3 true and car3 empty, car7
    // is not tried even if its flag is set.
    if (!offer || !*offer) return;
    GameObject* go = Instantiate(*offer, UIRoot ? UIRoot->transform() : transform());
    if (!go) return;
    Transform* t = go->transform();
    // Position, scale and rotation are overwritten, so the copy sits at its parent's origin
    // whatever the template carried.
    UiTransform::LocalPosition(t, Vector3::zero());
    t->localScale(Vector3::one());
    t->localRotation(Quaternion::identity());
    if (carid >= 0)
        if (OverTanKuang* carOffer = go->GetComponent<OverTanKuang>()) carOffer->Init(carid);
}

void OverViewPresenter::OnBtnRestartClick() {
    Ref<OverViewPresenter> self(this);
    // Twice, because Show has already paid the total once: for 150 coins this adds 300, making the
    // 450 that txtX3 promises. The amount is captured by value, so the reward can be paid without
    // the screen.
    const int32_t coins = overArgs.totalCoins * 2;
    SDKMgr::Instance()->ShowReward(
        [self, coins] {
            // The player watched the advertisement: the coins are theirs even if the
            // screen is gone, but one game over pays the triple once.
            if (self && self->x3Collected) return;
            if (PlayerManager* player = PlayerManager::Instance) player->AddCoins(coins);
            if (self) self->CollectX3();
        },
        std::nullopt, true, Ads::kRewardFailedTips);
}

void OverViewPresenter::CollectX3() {
    x3Collected = true;
    if (btnRestart) btnRestart->gameObject()->SetActive(false);
    PlayCoinBurst();
}

void OverViewPresenter::PlayCoinBurst() {
    if (!coinBurst) return;
    coinBurst->SetActive(false);   // from its start again (it hides itself when done)
    coinBurst->SetActive(true);
}

void OverViewPresenter::OnBtnMenuClick() {
    // The run is frozen behind the screen; the garage must not inherit that.
    Time::timeScale(1.0f);
    SceneManager::LoadScene(GameMgr::Instance ? GameMgr::Instance->garageName : std::string("Garage"));
}

void OverViewPresenter::UpdateOverInfo() {
    const OverArgs& oa = overArgs;
    SetText(txtScore, NumberFormat::Int(oa.score));
    SetText(txtScoreCoins, NumberFormat::Int(oa.scoreCoins));
    SetText(txtDistance, NumberFormat::Fixed(oa.distance, 1));
    SetText(txtDistanceCoins, NumberFormat::Int(oa.distanceCoins));
    SetText(txtMiss, NumberFormat::Int(oa.miss));
    SetText(txtMissCoins, NumberFormat::Int(oa.missCoins));
    SetText(txtHighSpeedTime, NumberFormat::Fixed(oa.highSpeedTime, 1));
    SetText(txtHighSpeedCoins, NumberFormat::Int(oa.highSppedTimeCoins));
    SetText(txtTotalCoins, NumberFormat::Int(oa.totalCoins));
    // Widened before multiplying: a total of 1,000,000,000 gives 3,000,000,000, more than int32_t
    // can hold.
    SetText(txtX3, NumberFormat::Int(static_cast<int64_t>(oa.totalCoins) * 3));

    const bool wrongWay = oa.modeType == ::ModeType::Two;
    Transform* wrongRow = RowOf(txtErrorRoadTime);
    if (wrongRow) wrongRow->gameObject()->SetActive(wrongWay);
    if (wrongWay) {
        SetText(txtErrorRoadTime, NumberFormat::Fixed(oa.errorRoadTime, 1));
        SetText(txtErrorRoadCoins, NumberFormat::Int(oa.errorRoadTimeCoins));
    }
    // With the wrong-way row hidden, the total row moves up into its place and leaves no gap. It
    // returns to the remembered home when that row shows, or when there is no such row.
    if (Transform* totalRow = RowOf(txtTotalCoins))
        UiTransform::LocalPosition(totalRow, wrongWay || !wrongRow ? totalRowHome : UiTransform::LocalPosition(wrongRow));
}
