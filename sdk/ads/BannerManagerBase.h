#pragma once
// What the two banner managers share: a banner shows as soon as it loads once the game
// has asked for one, and a cross-promotion banner stands in when no network banner is
// there and the game allows it.
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "sdk/ads/AdManagerBase.h"
#include "sdk/core/AdMgrLink.h"

class BannerManagerBase : public AdManagerBase, public BannerManagerLink {
public:
    BannerManagerBase(bool isLoadedShow, bool isLoadAdAtClose) : AdManagerBase(isLoadedShow, isLoadAdAtClose) {}

    QbSDK::Ad::ADType ADType() const override { return QbSDK::Ad::ADType::Banner; }
    float RequestAdCDTime() const override { return 30.0f; }
    const std::vector<float>& LoadTimes() const override;

    void ShowBanner(const std::string& adPos, bool isNoFillShowSelfAd) override;
    void HideAd() override { AdManagerBase::HideAd(); }
    bool HasCurShowedAd() const override { return CurShowedAd() != nullptr; }
    void HideCurShowedAd() override;
    void ShowCurShowedAd() override;

protected:
    std::optional<std::string> SelfAdUnitId() const override;
    // A banner show also means: show banners as soon as they load.
    void PrepareShow() override { m_IsLoadedShow = true; }
    // Log line and unit for creation number n of a banner format.
    std::shared_ptr<IAd> CreateBanner(int32_t n, const std::string& adUnitId, bool isNpa, AdSize size,
                                      AdPosition position);
};
