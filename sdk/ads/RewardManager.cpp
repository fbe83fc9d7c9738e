/*
 * Sets up the rewarded format with its configured unit id and close-time loading choice, and
 * builds its units.
 */
#include "sdk/ads/RewardManager.h"

#include "platform/core/Debug.h"
#include "sdk/ads/Reward.h"
#include "sdk/core/SDKConfig.h"

RewardManager::RewardManager(const SDKConfig& config, bool isNpa) : RewardManagerBase(false, config.IsLoadReward_AtClose()) {
    CreateAds({config.RewardedAdID1()}, isNpa);
}

std::shared_ptr<QbSDK::Ad::IAd> RewardManager::CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) {
    Debug::Log("AD: Reward, AdId:" + std::to_string(n) + ", AdUnitId: " + adUnitId);
    // The number is used as it is, so n = 3 logs 3 and builds unit 3, whereas the interstitial
    // format doubles it.
    return std::make_shared<QbSDK::Ad::Reward>(n, adUnitId, isNpa, nullptr);
}
