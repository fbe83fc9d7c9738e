#pragma once
// A rewarded unit. Its earned-reward step runs at most once per show, and only for the
// show in progress: a network that reports a reward twice, or late, earns nothing more.
// A closed rewarded object, or one that failed to show, is dropped.
#include <cstdint>
#include <memory>

#include "sdk/ads/AdBase.h"

class RewardedAd;

namespace QbSDK::Ad {

class Reward : public AdBase {
public:
    Reward(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd);
    // The load step below is the format's; requests go through the base.
    using AdBase::RequestAd;

    bool IsLoadedFromAdInstance() const override;
    void Show(const std::string& adPos) override;

    RewardedAd* RewardedAdObject() const { return m_RewardAd.get(); }

protected:
    void RequestAd() override;

private:
    void Loaded(std::shared_ptr<RewardedAd> ad);
    void Earned(uint64_t show);

    std::shared_ptr<RewardedAd> m_RewardAd;
    uint64_t m_Shows = 0;            // shows of a rewarded object so far
    bool m_ShowRewarded = false;     // the latest show has earned its reward
};

}  // namespace QbSDK::Ad
