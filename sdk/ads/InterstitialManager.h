#pragma once
// The interstitial format: unit id InterstitialAdID1; units are numbered 2n.
#include "sdk/ads/InterstitialManagerBase.h"

class SDKConfig;

class InterstitialManager : public InterstitialManagerBase {
public:
    InterstitialManager(const SDKConfig& config, bool isNpa);

protected:
    std::shared_ptr<IAd> CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) override;
};
