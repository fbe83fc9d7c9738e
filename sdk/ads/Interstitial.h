#pragma once
// An interstitial unit. A new load retires the unit's current and previously retired
// interstitial objects: each is kept five seconds more (a late notification still finds
// it) and then released. A closed interstitial is retired; one that failed to show is
// dropped. Neither is shown again.
#include <memory>

#include "sdk/ads/AdBase.h"

class InterstitialAd;

namespace QbSDK::Ad {

class Interstitial : public AdBase {
public:
    static constexpr float kRetireSeconds = 5.0f;

    Interstitial(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd);
    // The load step below is the format's; requests go through the base.
    using AdBase::RequestAd;

    bool IsLoadedFromAdInstance() const override;
    void Show(const std::string& adPos) override;

    InterstitialAd* InterstitialAdObject() const { return m_InterstitialAd.get(); }

protected:
    void RequestAd() override;

private:
    void Loaded(std::shared_ptr<InterstitialAd> ad);
    static void Retire(std::shared_ptr<InterstitialAd> ad);

    std::shared_ptr<InterstitialAd> m_InterstitialAd;
    std::shared_ptr<InterstitialAd> m_TmpInterstitialAd;
};

}  // namespace QbSDK::Ad
