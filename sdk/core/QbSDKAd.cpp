/*
 * Gives the words for the states, formats and show triggers of an advertisement unit. As in the
 * QbSDK tables, the argument's type picks the overload and a value without a case gives an empty
 * string.
 */
#include "sdk/core/QbSDKAd.h"

namespace QbSDK::Ad {

// Inside this namespace AdState means QbSDK::Ad::AdState and hides QbSDK::AdState, the enum of
// reporting steps.
const char* Name(AdState value) {
    switch (value) {
        case AdState::None: return "None";
        case AdState::OnNoAdLoaded: return "OnNoAdLoaded";
        case AdState::OnAdLoading: return "OnAdLoading";
        case AdState::OnAdLoaded: return "OnAdLoaded";
        case AdState::OnAdFailedToLoad: return "OnAdFailedToLoad";
        case AdState::OnAdTimeOutLoad: return "OnAdTimeOutLoad";
        case AdState::OnAdShow: return "OnAdShow";
        case AdState::OnAdFailedShow: return "OnAdFailedShow";
        case AdState::OnAdOpening: return "OnAdOpening";
        case AdState::OnAdDidRecordImpression: return "OnAdDidRecordImpression";
        case AdState::OnPaidEvent: return "OnPaidEvent";
        case AdState::OnAdClosed: return "OnAdClosed";
        case AdState::OnAdHided: return "OnAdHided";
        case AdState::OnAdReward: return "OnAdReward";
        case AdState::OnRemoveAds: return "OnRemoveAds";
        case AdState::OnAdClick: return "OnAdClick";
    }
    return "";
}

const char* Name(ADType value) {
    switch (value) {
        case ADType::Banner: return "Banner";
        case ADType::Itt: return "Itt";
        case ADType::Reward: return "Reward";
        case ADType::OpenAd: return "OpenAd";
    }
    return "";
}

const char* Name(TriggerAdState value) {
    switch (value) {
        // None is a real value with its own word, so "None" and the empty string mean different
        // things: no trigger against an unknown number.
        case TriggerAdState::None: return "None";
        case TriggerAdState::Show: return "Show";
        case TriggerAdState::Hide: return "Hide";
    }
    return "";
}

}  // namespace QbSDK::Ad
