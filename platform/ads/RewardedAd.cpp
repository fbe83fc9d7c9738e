#include "platform/ads/RewardedAd.h"

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    LoadAs<RewardedAd>(AdFormat::Rewarded, adUnitId, request, std::move(callback));
}

void RewardedAd::Show(std::function<void(RewardItem)> userRewardEarnedCallback) {
    RewardItem item = GetRewardItem();
    // Without a callback there is nobody to reward, but the ad still counts down to its end.
    Present([callback = std::move(userRewardEarnedCallback), item] {
        if (callback) callback(item);
    });
}
