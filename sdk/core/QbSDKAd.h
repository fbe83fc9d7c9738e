#pragma once
// The advertisement enumerations shared by the facade and the advertisement manager.
namespace QbSDK::Ad {

// A unit's state and the notification a unit sends to its manager.
enum class AdState {
    None = 0,
    OnNoAdLoaded = 1,
    OnAdLoading = 2,
    OnAdLoaded = 3,
    OnAdFailedToLoad = 4,
    OnAdTimeOutLoad = 5,
    OnAdShow = 6,
    OnAdFailedShow = 7,
    OnAdOpening = 8,
    OnAdDidRecordImpression = 9,
    OnPaidEvent = 10,
    OnAdClosed = 11,
    OnAdHided = 12,
    OnAdReward = 13,
    OnRemoveAds = 14,
    OnAdClick = 15,
};

enum class ADType { Banner = 0, Itt = 1, Reward = 2, OpenAd = 3 };

enum class TriggerAdState { None = 0, Show = 1, Hide = 2 };

const char* Name(AdState value);
const char* Name(ADType value);
const char* Name(TriggerAdState value);

}  // namespace QbSDK::Ad
