/*
 * Runs the two-game panel through show, countdown and close. Both public show methods store the
 * callbacks, call the private Show to reset the countdown and widgets, then draw the games and
 * start the icon rotation. Update counts down, and the close buttons end in Hide, which puts back
 * the saved screen and time settings. What Hide pays out depends on m_countDown, so the countdown
 * must be set before the panel can be closed.
 */
#include "sdk/crosspromo/FullSelfAdsPanel.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/tools/MainThreadExecuter.h"

using QbSDK::Ad::AdState;

namespace {
GameObject* FindObject(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* FindWidget(Transform* root, const char* path) {
    GameObject* go = FindObject(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

void Bind(Transform* root, const char* path, std::function<void()> action) {
    if (Button* b = FindWidget<Button>(root, path)) b->onClick.AddListener(std::move(action));
}
}  // namespace

// The lower bounds belong to the next step: 14 gives 15 seconds, 15 and 29 give 20, 30 gives 30.
float FullSelfAdsPanel::RewardCountDown(int32_t r) {
    if (r < 15) return 15;
    if (r < 30) return 20;
    return 30;
}

void FullSelfAdsPanel::SetupExtra() {
    Transform* root = transform();
    m_ConfirmWindow = FindObject(root, "ImgConfirmWindow");
    m_CountDownRoot = FindObject(root, "ImgCountDown");
    m_CloseDisable = FindObject(root, "CloseDisable");
    m_CountDownFill = FindWidget<Image>(root, "ImgCountDown/ImgCountDownBg/ImgCountDown");
    m_TxtCountDown = FindWidget<::Text>(root, "ImgCountDown/TxtCountDown");
    // The handlers hold a reference to the panel and test it before each use.
    Ref<FullSelfAdsPanel> self(this);
    Bind(root, "ImgConfirmWindow/ImgBg/BtnResume", [self] {
        if (self && self->m_ConfirmWindow) self->m_ConfirmWindow->SetActive(false);
    });
    Bind(root, "ImgConfirmWindow/ImgBg/BtnClose", [self] {
        if (self) self->Hide();
    });
    Bind(root, "BtnClose", [self] {
        if (self) self->OnMainClose();
    });
}

bool FullSelfAdsPanel::IsConfirmOpen() const { return m_ConfirmWindow && m_ConfirmWindow->activeSelf(); }

// An early close of the rewarded form only opens the confirmation, whose own close button calls
// Hide directly and so gives up the reward.
void FullSelfAdsPanel::OnMainClose() {
    if (m_IsReward && m_countDown > 0) {
        if (m_ConfirmWindow) m_ConfirmWindow->SetActive(true);
        return;
    }
    Hide();
}

void FullSelfAdsPanel::Show(bool isReward) {
    // Must be read before the next line overwrites it, as Hide restores this value.
    m_TmpSleepTimeout = Screen::sleepTimeout();
    Screen::sleepTimeout(SleepTimeout::NeverSleep);
    SelfAdsPanel::Show();
    // Also stops the icon rotation of an earlier show, so callers start theirs after this method.
    StopAllCoroutines();
    m_IsReward = isReward;
    if (m_CloseDisable) m_CloseDisable->SetActive(true);
    if (m_CountDownRoot) m_CountDownRoot->SetActive(true);
    if (m_ConfirmWindow) m_ConfirmWindow->SetActive(false);
    m_MaxCountDown = m_countDown = isReward ? RewardCountDown(Random::Range(0, 100)) : kInterstitialSeconds;
    if (m_CountDownFill) m_CountDownFill->fillAmount(1);
    if (m_TxtCountDown) m_TxtCountDown->text(std::to_string(static_cast<int>(m_countDown)));
}

void FullSelfAdsPanel::ShowFullSelfAd(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime) {
    Begin(std::move(actionAdState), std::move(getSelfAd), refreshTime);
    // Hide runs any stored reward once the countdown is out, so one left from a rewarded show must
    // be dropped here.
    m_Reward = nullptr;
    Show(false);
    DrawGames();
    StartIconRotation();
    Report(AdState::OnAdDidRecordImpression);
}

void FullSelfAdsPanel::ShowRewardSelfAd(ActionAdState actionAdState, std::function<void()> reward,
                                        ::GetSelfAd getSelfAd, float refreshTime) {
    // A second call on an open panel would save the stopped time scale, 0, as the game's own, and
    // Hide would then leave the game frozen.
    if (gameObject()->activeInHierarchy()) return;
    preTimeScale = Time::timeScale();
    Time::timeScale(0);
    m_Reward = std::move(reward);
    Begin(std::move(actionAdState), std::move(getSelfAd), refreshTime);
    Show(true);
    DrawGames();
    StartIconRotation();
    Report(AdState::OnAdDidRecordImpression);
}

void FullSelfAdsPanel::Update() {
    if (IsConfirmOpen()) return;
    // Unscaled time, because the rewarded form sets the time scale to 0.
    m_countDown -= Time::unscaledDeltaTime();
    if (m_CountDownFill) m_CountDownFill->fillAmount(m_MaxCountDown > 0 ? m_countDown / m_MaxCountDown : 0);
    if (m_TxtCountDown) m_TxtCountDown->text(std::to_string(static_cast<int>(std::trunc(m_countDown))));
    // The cover lies over the close button for the first tenth of a second: at 4.95 of 5 seconds
    // it is on, at 4.8 it is off.
    if (m_CloseDisable) m_CloseDisable->SetActive(m_MaxCountDown - m_countDown < kCloseCoverSeconds);
    if (m_countDown <= 0 && m_CountDownRoot && m_CountDownRoot->activeSelf()) m_CountDownRoot->SetActive(false);
}

void FullSelfAdsPanel::BtnClick(const std::string& btnName) {
    if (btnName == "BtnSelfAd")
        OpenGame(m_IconSelfAd2);
    else if (btnName == "BtnGame1")
        OpenGame(m_ImageSelfAd1);
    else if (btnName == "BtnGame2")
        OpenGame(m_ImageSelfAd2);
}

void FullSelfAdsPanel::Hide() {
    // Makes a repeated close harmless: the reward is not run twice and no stale setting is
    // restored.
    if (!gameObject()->activeInHierarchy()) return;
    Screen::sleepTimeout(m_TmpSleepTimeout);
    // Restored before the reward callback, which therefore runs at the game's own time scale.
    if (m_IsReward) Time::timeScale(preTimeScale);
    if (m_countDown <= 0) {
        if (m_Reward) m_Reward();
        // The queued call gets its own copy of the callback, so a later show that replaces the
        // member does not change who hears of this reward.
        ActionAdState report = m_ActionAdState;
        MainThreadExecuter::executeInUpdate([report] {
            if (report) report(AdState::OnAdReward);
        });
    }
    m_IsReward = false;
    SelfAdsPanel::Hide();
    Report(AdState::OnAdClosed);
}
