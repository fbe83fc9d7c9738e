/*
 * Carries out a banner show for both banner formats and decides when a cross-promotion banner may
 * stand in. The show is tried first, and what CurShowedAd then returns settles the follow-up.
 * Temporary hiding and showing go straight to the current unit.
 */
#include "sdk/ads/BannerManagerBase.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/math/NumberFormat.h"
#include "sdk/ads/Banner.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/core/SDKConfig.h"

const std::vector<float>& BannerManagerBase::LoadTimes() const {
    static const std::vector<float> times{30, 30, 60};
    return times;
}

std::optional<std::string> BannerManagerBase::SelfAdUnitId() const { return SDKConfig::Instance()->SelfAds_BannerID(); }

std::shared_ptr<QbSDK::Ad::IAd> BannerManagerBase::CreateBanner(int32_t n, const std::string& adUnitId, bool isNpa,
                                                                AdSize size, AdPosition position) {
    Debug::Log("AD: Banner, AdId:" + std::to_string(n) + ", AdUnitId: " + adUnitId);
    return std::make_shared<QbSDK::Ad::Banner>(n, adUnitId, isNpa, nullptr, size, position);
}

void BannerManagerBase::ShowBanner(const std::string& adPos, bool isNoFillShowSelfAd) {
    Analytics::Event({Name(QbSDK::EventType::AD), Format(), Name(QbSDK::AdState::TriggerShow), adPos}, {2});
    Debug::Log("AD: Banner, RealtimeSinceStartup: " + NumberFormat::Float(Time::realtimeSinceStartup()));
    ShowAd(nullptr, adPos, isNoFillShowSelfAd);
    // A cross-promotion banner on show still leads to a request for a network one. With
    // isNoFillShowSelfAd false it is hidden first; with true it stays up meanwhile.
    if (IAd* shown = CurShowedAd(); shown && shown->IsSelfAd()) {
        if (!isNoFillShowSelfAd) HideAd();
        RequestAd();
    } else if (!shown && isNoFillShowSelfAd && !IsRemoveAds()) {
        ShowSelfAdFallback();
    }
}

void BannerManagerBase::HideCurShowedAd() {
    if (IAd* shown = CurShowedAd()) shown->Hide();
}

void BannerManagerBase::ShowCurShowedAd() {
    // Calls the unit directly instead of going through ShowBanner, so no TriggerShow event is sent
    // and no fallback is considered.
    if (IAd* shown = CurShowedAd()) shown->Show("");
}
