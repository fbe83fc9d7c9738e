#pragma once
// The first banner format: unit id BannerID1, size BannerSize at BannerAdPosition.
#include <memory>

#include "sdk/ads/BannerManagerBase.h"

class SDKConfig;

class BannerManager : public BannerManagerBase {
public:
    BannerManager(const SDKConfig& config, bool isNpa);

protected:
    std::shared_ptr<IAd> CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) override;

private:
    AdSize m_Size;
    AdPosition m_Position;
};
