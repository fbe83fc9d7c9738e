#pragma once
// A banner unit: a banner view of the advertising SDK, made anew for every request.
#include <memory>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "sdk/ads/AdBase.h"

class BannerView;

namespace QbSDK::Ad {

class Banner : public AdBase {
public:
    Banner(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd, AdSize adSize, AdPosition adPosition);
    // The load step below is the format's; requests go through the base.
    using AdBase::RequestAd;

    void Show(const std::string& adPos) override;
    void Hide() override;

    BannerView* BannerViewObject() const { return m_BannerView.get(); }

protected:
    void RequestAd() override;

private:
    std::shared_ptr<BannerView> m_BannerView;
    AdSize m_AdSize;
    AdPosition m_AdPosition;
};

}  // namespace QbSDK::Ad
