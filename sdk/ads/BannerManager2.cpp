/*
 * Builds the second banner format's units from its own set of configuration values, independently
 * of the first format.
 */
#include "sdk/ads/BannerManager2.h"

#include "sdk/core/SDKConfig.h"

BannerManager2::BannerManager2(const SDKConfig& config, bool isNpa)
    : BannerManagerBase(config.IsBannerLoadedShow_2(), true),
      m_Size(config.BannerSize_2()),
      m_Position(config.BannerAdPosition_2()) {
    // Member initialisers run before this body, so CreateAdUnit can already read m_Size and
    // m_Position.
    CreateAds({config.BannerID2_1()}, isNpa);
}

std::shared_ptr<QbSDK::Ad::IAd> BannerManager2::CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) {
    return CreateBanner(n, adUnitId, isNpa, m_Size, m_Position);
}
