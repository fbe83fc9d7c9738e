#pragma once
// The cross-promotion banner unit: loads at once; shows the SDK's promotion banner (made on
// the first show, shown again after), mapping the advertising SDK's size and position.
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/core/Object.h"
#include "sdk/ads/AdBase.h"

class SdkSelfAds;

namespace QbSDK::Ad::SelfAds {

class Banner : public AdBase {
public:
    Banner(int32_t id, std::string adUnitId, bool isNpa, AdSize adSize, AdPosition adPosition);
    using AdBase::RequestAd;

    std::string BannerId() const { return "BannerId:" + std::to_string(Id()); }
    void Show(const std::string& adPos) override;
    void Hide() override;

    SdkSelfAds* SdkSelfAdsUnit() const { return m_SdkSelfAds.get(); }

protected:
    void RequestAd() override;

private:
    Ref<SdkSelfAds> m_SdkSelfAds;   // the promotion banner, once shown
    AdSize m_AdSize;
    AdPosition m_AdPosition;
};

}  // namespace QbSDK::Ad::SelfAds
