#pragma once
// The cross-promotion rewarded unit: loads at once; showing opens the rewarded form of the
// full panel. Its handler gets OnAdClosed before OnAdReward, as the panel reports them.
#include "sdk/ads/AdBase.h"

namespace QbSDK::Ad::SelfAds {

class Reward : public AdBase {
public:
    Reward(int32_t id, std::string adUnitId, bool isNpa);
    using AdBase::RequestAd;
    void Show(const std::string& adPos) override;

protected:
    void RequestAd() override;
};

}  // namespace QbSDK::Ad::SelfAds
