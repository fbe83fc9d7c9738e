/*
 * Sets up the interstitial format with its configured unit id and builds its units; the show logic
 * comes from the base.
 */
#include "sdk/ads/InterstitialManager.h"

#include "platform/core/Debug.h"
#include "sdk/ads/Interstitial.h"
#include "sdk/core/SDKConfig.h"

InterstitialManager::InterstitialManager(const SDKConfig& config, bool isNpa)
    : InterstitialManagerBase(false, config.IsLoadInterstitial_AtClose()) {
    CreateAds({config.InterstitialAdID1()}, isNpa);
}

std::shared_ptr<QbSDK::Ad::IAd> InterstitialManager::CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) {
    Debug::Log("AD: Interstitial, AdId:" + std::to_string(n) + ", AdUnitId: " + adUnitId);
    // The id is doubled, so n = 1 becomes unit 2, while the log line above shows 1.
    return std::make_shared<QbSDK::Ad::Interstitial>(2 * n, adUnitId, isNpa, nullptr);
}
