/*
 * Declares the rewarded manager, which adds only its configuration and unit class to what
 * RewardManagerBase provides.
 */
#pragma once
// The rewarded format: unit id RewardedAdID1.
#include "sdk/ads/RewardManagerBase.h"

class SDKConfig;

class RewardManager : public RewardManagerBase {
public:
    RewardManager(const SDKConfig& config, bool isNpa);

protected:
    std::shared_ptr<IAd> CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) override;
};
