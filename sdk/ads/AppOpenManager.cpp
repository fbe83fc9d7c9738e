/*
 * Supplies the shared ad manager base with what the app-open format needs: one configured unit id,
 * a list of load times and the unit class to build.
 */
#include "sdk/ads/AppOpenManager.h"

#include "platform/core/Debug.h"
#include "sdk/ads/AppOpen.h"
#include "sdk/core/SDKConfig.h"

AppOpenManager::AppOpenManager(const SDKConfig& config, bool isNpa) : AdManagerBase(false, true) {
    CreateAds({config.OpenAdID1()}, isNpa);
}

const std::vector<float>& AppOpenManager::LoadTimes() const {
    static const std::vector<float> times{20, 30, 30, 30, 30, 60};
    return times;
}

std::shared_ptr<QbSDK::Ad::IAd> AppOpenManager::CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) {
    Debug::Log("AD: OpenAd, AdId:" + std::to_string(n) + ", AdUnitId: " + adUnitId);
    // The unit's id is twice the number logged above: n = 3 logs 3 and builds unit 6.
    return std::make_shared<QbSDK::Ad::AppOpen>(2 * n, adUnitId, isNpa, nullptr);
}

void AppOpenManager::ShowOpenAd(const std::string& adPos) {
    ShowAd([](UnitState, IAd*) {}, adPos, false);
}
