#pragma once
// The second banner format: unit id BannerID2_1, size BannerSize_2 at BannerAdPosition_2.
#include <memory>

#include "sdk/ads/BannerManagerBase.h"

class SDKConfig;

class BannerManager2 : public BannerManagerBase {
public:
    BannerManager2(const SDKConfig& config, bool isNpa);

protected:
    std::shared_ptr<IAd> CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) override;

private:
    AdSize m_Size;
    AdPosition m_Position;
};
