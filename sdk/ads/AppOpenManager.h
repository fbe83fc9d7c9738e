#pragma once
// The app-open format: unit id OpenAdID1, units numbered 2n. The manager reports itself as
// the interstitial format `Itt` in its logs and events, while its units report `OpenAd`.
#include "sdk/ads/AdManagerBase.h"
#include "sdk/core/AdMgrLink.h"

class SDKConfig;

class AppOpenManager : public AdManagerBase, public AppOpenManagerLink {
public:
    AppOpenManager(const SDKConfig& config, bool isNpa);

    QbSDK::Ad::ADType ADType() const override { return QbSDK::Ad::ADType::Itt; }
    float RequestAdCDTime() const override { return 0; }
    const std::vector<float>& LoadTimes() const override;

    void ShowOpenAd(const std::string& adPos) override;

protected:
    std::shared_ptr<IAd> CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) override;
};
