/*
 * Runs one rewarded show from request to grant. ShowReward stores the caller's two callbacks,
 * raises the loading overlay and asks the base class to show an ad; the reports then come back
 * through RewardHandler, and the overlay's expiry through LoadingTimeOut. Both paths share
 * m_IsLoadingTimeOut, which is false only while a show may still be put up from the overlay.
 */
#include "sdk/ads/RewardManagerBase.h"

#include "sdk/core/SDKConfig.h"
#include "sdk/core/SdkLoading.h"

const std::vector<float>& RewardManagerBase::LoadTimes() const {
    static const std::vector<float> times{30, 60};
    return times;
}

std::optional<std::string> RewardManagerBase::SelfAdUnitId() const { return SDKConfig::Instance()->SelfAds_RewardedAdID(); }

// Both halves are needed: the flag covers a show that has ended or timed out, the overlay test
// covers an overlay that is already hidden.
bool RewardManagerBase::Waiting() const { return !m_IsLoadingTimeOut && !SdkLoading::IsHide(); }

void RewardManagerBase::ShowReward(std::function<void()> rewardAction, const std::optional<std::string>& adPos,
                                   AdStateAction adStateAction, bool isNoFillShowSelfAd,
                                   const std::optional<std::string>& timeOutTips) {
    m_RewardAction = std::move(rewardAction);
    m_AdStateAction = std::move(adStateAction);
    m_IsLoadingTimeOut = false;
    // The callbacks hold a weak pointer and lock it on each call, so a pending overlay or ad
    // report neither keeps the manager alive nor touches a destroyed one.
    std::weak_ptr<AdManagerBase> self = weak_from_this();
    auto me = [self] { return std::static_pointer_cast<RewardManagerBase>(self.lock()); };
    SdkLoading::Show(timeOutTips, kLoadingSeconds, [me] {
        if (auto m = me()) m->LoadingTimeOut();
    });
    ShowAd(
        [me](UnitState state, IAd* ad) {
            if (auto m = me()) m->RewardHandler(state, ad);
        },
        adPos.value_or(""), isNoFillShowSelfAd);
}

void RewardManagerBase::RewardHandler(UnitState state, IAd* ad) {
    if (state == UnitState::OnAdLoaded && Waiting() && MayShow(ad)) ShowAd(ad);
    // Only the unit this show put up can earn its reward; a report from any other (or one
    // arriving before anything was put up) grants nothing.
    if (state == UnitState::OnAdReward && ad && ad == CurShowedAd()) {
        // The action is moved out and the member cleared before the call, so a second reward
        // report finds nothing to run, and a reward that itself calls ShowReward keeps the new
        // action it stores.
        auto reward = std::move(m_RewardAction);
        m_RewardAction = nullptr;
        if (reward) reward();
    }
    if (m_AdStateAction) m_AdStateAction(state);
    switch (state) {
        case UnitState::OnAdFailedShow:
        case UnitState::OnAdOpening:
        case UnitState::OnAdDidRecordImpression:
        case UnitState::OnAdClosed:
        case UnitState::OnRemoveAds:
            // OnAdLoaded is not among these states: the overlay stays up until the ad opens,
            // fails, closes or is removed.
            if (Waiting()) {
                SdkLoading::Hide();
                m_IsLoadingTimeOut = true;
            }
            break;
        default: break;
    }
}

void RewardManagerBase::LoadingTimeOut() {
    m_IsLoadingTimeOut = true;
    // The fallback is for a wait that ended with no unit put up; with one showing it would add a
    // second ad.
    if (m_IsNoFillShowSelfAd && !CurShowedAd()) ShowSelfAdFallback();
}
