#pragma once
// A full-screen ad that grants a reward once watched to the end of its countdown.
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/RewardItem.h"

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // `userRewardEarnedCallback` runs on the network's thread when the viewer has earned
    // the reward (a network may report it more than once).
    void Show(std::function<void(RewardItem)> userRewardEarnedCallback);
    RewardItem GetRewardItem() const { return RewardItem{}; }

private:
    friend class FullScreenAd;
    RewardedAd(std::string adUnitId, AdCreative creative, ResponseInfo response)
        : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId), std::move(creative), std::move(response)) {}
};
