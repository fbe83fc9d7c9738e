#pragma once
// How the facade reaches the advertisement manager and its format managers. The
// advertisement module's AdMgr derives from AdMgrLink and fills Provider; until a module
// does, SDKMgr starts up without advertisements and its advertisement operations do nothing
// (ShowInterstitial still lets the caller go on).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "sdk/core/QbSDKAd.h"

class SDKConfig;

using AdStateAction = std::function<void(QbSDK::Ad::AdState)>;

class BannerManagerLink {
public:
    virtual ~BannerManagerLink() = default;
    virtual void ShowBanner(const std::string& adPos, bool isNoFillShowSelfAd) = 0;
    virtual void HideAd() = 0;
    // The unit on show (CurShowedAd): whether there is one, hiding it, showing it again
    // with no position.
    virtual bool HasCurShowedAd() const = 0;
    virtual void HideCurShowedAd() = 0;
    virtual void ShowCurShowedAd() = 0;
};

class InterstitialManagerLink {
public:
    virtual ~InterstitialManagerLink() = default;
    // `showNextAction` runs once when the game may go on; `adStateAction` gets every state.
    virtual void ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction,
                                  AdStateAction adStateAction, bool isNoFillShowSelfAd,
                                  float showInterstitialCDTime) = 0;
};

class RewardManagerLink {
public:
    virtual ~RewardManagerLink() = default;
    // `rewardAction` runs once when the user has earned the reward.
    virtual void ShowReward(std::function<void()> rewardAction, const std::optional<std::string>& adPos,
                            AdStateAction adStateAction, bool isNoFillShowSelfAd,
                            const std::optional<std::string>& timeOutTips) = 0;
};

class AppOpenManagerLink {
public:
    virtual ~AppOpenManagerLink() = default;
    virtual void ShowOpenAd(const std::string& adPos) = 0;
};

class AdMgrLink : public Behaviour {
public:
    // The advertisement module's way to its manager (found or made); empty without one.
    static std::function<AdMgrLink*()> Provider;

    virtual void Init(std::shared_ptr<SDKConfig> sdkConfig) = 0;
    // The format managers; null until Init made them.
    virtual BannerManagerLink* BannerManager() = 0;
    virtual BannerManagerLink* BannerManager_2() = 0;
    virtual InterstitialManagerLink* InterstitialManager() = 0;
    virtual RewardManagerLink* RewardManager() = 0;
    virtual AppOpenManagerLink* AppOpenManager() = 0;

    // Shows the consent dialog; the answer is whether personalised advertising is accepted.
    virtual void ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction) = 0;
    virtual bool IsEU() = 0;
    virtual void IsEUAccpetPersonalizedAds(bool value) = 0;
    virtual void SetNpa(bool isNpa) = 0;
};
