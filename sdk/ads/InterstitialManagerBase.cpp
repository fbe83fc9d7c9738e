/*
 * Runs an interstitial show from the caller's request to the moment the game may go on.
 * ShowInterstitial either lets the caller continue at once during the cool-down, or queues its
 * action, raises the loading overlay and starts the show. The states of that show come back to
 * InterstitialHandler, which times the cool-down and releases the queue.
 */
#include "sdk/ads/InterstitialManagerBase.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/math/NumberFormat.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/SdkLoading.h"

const std::vector<float>& InterstitialManagerBase::LoadTimes() const {
    static const std::vector<float> times{20, 30, 30, 30, 30, 60};
    return times;
}

std::optional<std::string> InterstitialManagerBase::SelfAdUnitId() const {
    return SDKConfig::Instance()->SelfAds_InterstitialAdID();
}

void InterstitialManagerBase::ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction,
                                               AdStateAction adStateAction, bool isNoFillShowSelfAd,
                                               float showInterstitialCDTime) {
    const std::string ad = Name(QbSDK::EventType::AD);
    Analytics::Event({ad, Format(), Name(QbSDK::AdState::TriggerShow), adPos}, {2});
    float now = Time::realtimeSinceStartup();
    Debug::Log("AD: RealtimeSinceStartup: " + NumberFormat::Float(now));
    // With a cool-down of 30 and the last show at 100, a request at 120 has 20 elapsed and is
    // turned away, while one at 130 passes. Subtracting in double keeps the initial lowest float
    // from overflowing, so the first request passes.
    if (static_cast<double>(showInterstitialCDTime) <= static_cast<double>(now) - m_PreShowInterstitialTime) {
        if (showNextAction) m_ShowNextAction.push_back(std::move(showNextAction));
        // Unlike the queued actions, only the latest caller's state action is kept.
        m_AdStateAction = std::move(adStateAction);
        // The overlay goes up before ShowAd, because a state reported during that call may already
        // hide it.
        SdkLoading::Show(std::nullopt, kLoadingSeconds, nullptr);
        std::weak_ptr<AdManagerBase> self = weak_from_this();
        ShowAd(
            [self](UnitState state, IAd*) {
                if (auto m = std::static_pointer_cast<InterstitialManagerBase>(self.lock())) m->InterstitialHandler(state);
            },
            adPos, isNoFillShowSelfAd);
        if (isNoFillShowSelfAd && !CurShowedAd() && !IsRemoveAds()) ShowSelfAdFallback();
        return;
    }
    std::string cd = NumberFormat::Float(showInterstitialCDTime);
    Debug::Log("AD: ShowInterstitial at CD time " + cd);
    Analytics::Event({ad, Format(), Name(QbSDK::AdState::Show), "AtCDtime_" + cd, adPos}, {3});
    // Inside the cool-down the caller continues immediately, and its adStateAction is not called.
    if (showNextAction) showNextAction();
}

void InterstitialManagerBase::InterstitialHandler(UnitState state) {
    // The show time opens the cool-down; nothing reports OnAdShow, so the ad opening
    // counts as its show.
    if (state == UnitState::OnAdShow || state == UnitState::OnAdOpening)
        m_PreShowInterstitialTime = Time::realtimeSinceStartup();
    if (m_AdStateAction) m_AdStateAction(state);
    switch (state) {
        case UnitState::OnNoAdLoaded:
        case UnitState::OnAdFailedShow:
        case UnitState::OnAdOpening:
        case UnitState::OnAdDidRecordImpression:
        case UnitState::OnAdClosed:
        case UnitState::OnRemoveAds: {
            SdkLoading::Hide();
            std::vector<std::function<void()>> waiting;
            // The queue is emptied before its actions run. An action may request another show and
            // queue a new entry without disturbing this loop, and a later state of the same show,
            // such as closed after opening, does not run the old actions again.
            waiting.swap(m_ShowNextAction);
            for (auto& next : waiting) next();
            break;
        }
        default: break;
    }
}
