#pragma once
// The interstitial format's show: under the loading overlay, with a cool-down between two
// shows, and a caller's `showNextAction` that runs exactly once — as soon as the game may
// go on (nothing to show, the ad opened or failed to open, or advertisements removed).
// A show opens the cool-down; a request arriving inside it goes on at once.
//
// Every caller's `showNextAction` is kept until that moment: a second show request before
// the first has reached it does not drop the first caller's, both run then.
#include <functional>
#include <vector>

#include "sdk/ads/AdManagerBase.h"
#include "sdk/core/AdMgrLink.h"

class InterstitialManagerBase : public AdManagerBase, public InterstitialManagerLink {
public:
    static constexpr float kLoadingSeconds = 5.0f;

    InterstitialManagerBase(bool isLoadedShow, bool isLoadAdAtClose) : AdManagerBase(isLoadedShow, isLoadAdAtClose) {}

    QbSDK::Ad::ADType ADType() const override { return QbSDK::Ad::ADType::Itt; }
    float RequestAdCDTime() const override { return 0; }
    const std::vector<float>& LoadTimes() const override;

    void ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction, AdStateAction adStateAction,
                          bool isNoFillShowSelfAd, float showInterstitialCDTime) override;

    // Real time of the last show (the lowest float before any).
    float PreShowInterstitialTime() const { return m_PreShowInterstitialTime; }

protected:
    std::optional<std::string> SelfAdUnitId() const override;

private:
    void InterstitialHandler(UnitState state);

    float m_PreShowInterstitialTime = kLowest;
    std::vector<std::function<void()>> m_ShowNextAction;
    AdStateAction m_AdStateAction;
};
