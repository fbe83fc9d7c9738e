/*
 * Builds the first banner format's units, handing each the size and position read from the
 * configuration at construction.
 */
#include "sdk/ads/BannerManager.h"

#include "sdk/core/SDKConfig.h"

BannerManager::BannerManager(const SDKConfig& config, bool isNpa)
    : BannerManagerBase(config.IsBannerLoadedShow(), true), m_Size(config.BannerSize()), m_Position(config.BannerAdPosition()) {
    // The size and position members are already set here, so units built during this call can use
    // them.
    CreateAds({config.BannerID1()}, isNpa);
}

std::shared_ptr<QbSDK::Ad::IAd> BannerManager::CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) {
    return CreateBanner(n, adUnitId, isNpa, m_Size, m_Position);
}
