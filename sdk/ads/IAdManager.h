#pragma once
// What every format manager offers: its waterfall of units, its show intent, the rules
// for when a request may go out, and showing, hiding and timed reloading.
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/IAd.h"

class IAdManager {
public:
    virtual ~IAdManager() = default;

    virtual const std::vector<std::shared_ptr<QbSDK::Ad::IAd>>& AdList() const = 0;
    virtual QbSDK::Ad::IAd* CurShowedAd() const = 0;
    // True unless a network unit is loading or loaded; each call reports itself.
    virtual bool IsNotAtAdLoadingAndLoaded() = 0;
    virtual QbSDK::Ad::TriggerAdState TriggerAdState() const = 0;
    virtual bool IsLoadedShow() const = 0;
    virtual QbSDK::Ad::ADType ADType() const = 0;
    virtual const std::string& ADPos() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual float LastCloseAdTime() const = 0;
    virtual bool IsRemoveAds() const = 0;
    virtual void IsRemoveAds(bool value) = 0;
    virtual bool IsLoadAdAtClose() const = 0;
    virtual bool IsInited() const = 0;
    virtual void IsInited(bool value) = 0;
    virtual bool IsLoadedNoSelfAd() const = 0;
    virtual float LastRequestAdTime() const = 0;
    virtual void LastRequestAdTime(float value) = 0;
    virtual float RequestAdCDTime() const = 0;
    virtual const std::vector<float>& LoadTimes() const = 0;
    virtual QbSDK::Ad::IAd* TopLoadedAdAndNotSelfAd() const = 0;
    virtual void AddAd(std::shared_ptr<QbSDK::Ad::IAd> ad) = 0;
    virtual void RequestAd() = 0;
    virtual void ShowAd(QbSDK::Ad::AdStateHandler adStateHandler, const std::string& adPos, bool isNoFillShowSelfAd) = 0;
    virtual void HideAd() = 0;
    virtual void SetNpa(bool isNpa) = 0;
    virtual void StartTimeLoadAd(float time) = 0;
};
