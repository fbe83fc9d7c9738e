#pragma once
// The cross-promotion interstitial units. Interstitial fails every other load (first
// request fails, second loads, …); InterstitialCenter always loads. Showing opens the full
// panel or the centred panel.
#include "sdk/ads/AdBase.h"
#include "sdk/crosspromo/SelfAdsTypes.h"

namespace QbSDK::Ad::SelfAds {

class Interstitial : public AdBase {
public:
    Interstitial(int32_t id, std::string adUnitId, bool isNpa) : Interstitial(id, std::move(adUnitId), isNpa, 1) {}
    using AdBase::RequestAd;
    void Show(const std::string& adPos) override;

protected:
    Interstitial(int32_t id, std::string adUnitId, bool isNpa, int32_t initShowCd);
    void RequestAd() override;
    // Whether this request loads, by the unit's count of refused loads.
    virtual bool TakeLoad();
    // Opens the unit's panel with the state callback.
    virtual void OpenPanel(ActionAdState callback);
    ActionAdState StateCallback();

    int32_t m_InitShowCd;   // loads refused after each successful one
    int32_t m_ShowCd;       // loads still refused before the next succeeds
};

class InterstitialCenter : public Interstitial {
public:
    InterstitialCenter(int32_t id, std::string adUnitId, bool isNpa) : Interstitial(id, std::move(adUnitId), isNpa, 0) {}

protected:
    bool TakeLoad() override;
    void OpenPanel(ActionAdState callback) override;
};

}  // namespace QbSDK::Ad::SelfAds
