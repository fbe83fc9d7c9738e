#pragma once
// An advertisement manager that shows nothing by itself: it records what the game asks
// for, and the test plays the viewer — it lets an interstitial through (`interstitial.next`)
// or earns a reward (`reward.Earn()`). Header-only: the tests that use it link the SDK.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/AdMgrLink.h"

namespace standin_ads {
using Calls = std::vector<std::string>;

struct Banner : BannerManagerLink {
    Calls* calls = nullptr;
    void ShowBanner(const std::string& adPos, bool noFill) override {
        calls->push_back("ShowBanner '" + adPos + "'" + (noFill ? " self" : ""));
    }
    void HideAd() override { calls->push_back("HideAd"); }
    bool HasCurShowedAd() const override { return false; }
    void HideCurShowedAd() override {}
    void ShowCurShowedAd() override {}
};

struct Interstitial : InterstitialManagerLink {
    Calls* calls = nullptr;
    int shown = 0;
    std::function<void()> next;   // lets the game go on, as a closed interstitial does
    void ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction, AdStateAction, bool noFill,
                          float cd) override {
        ++shown;
        calls->push_back("ShowInterstitial '" + adPos + "'" + (noFill ? " self " : " ") + std::to_string(cd));
        next = std::move(showNextAction);
    }
};

struct Reward : RewardManagerLink {
    Calls* calls = nullptr;
    std::vector<std::string> tips;   // the failure message of each request
    std::function<void()> earned;
    void ShowReward(std::function<void()> rewardAction, const std::optional<std::string>& adPos, AdStateAction,
                    bool noFill, const std::optional<std::string>& timeOutTips) override {
        calls->push_back("ShowReward '" + adPos.value_or("<none>") + "'" + (noFill ? " self " : " ") +
                         timeOutTips.value_or("<none>"));
        tips.push_back(timeOutTips.value_or(""));
        earned = std::move(rewardAction);
    }
    // The viewer watches the last requested advertisement to its end.
    void Earn() { std::exchange(earned, nullptr)(); }
};
}  // namespace standin_ads

class StandInAdMgr : public AdMgrLink {
public:
    standin_ads::Calls calls;
    standin_ads::Banner banner;
    standin_ads::Interstitial interstitial;
    standin_ads::Reward reward;
    int inits = 0;

    StandInAdMgr() { banner.calls = interstitial.calls = reward.calls = &calls; }
    void Init(std::shared_ptr<SDKConfig>) override { ++inits; }
    BannerManagerLink* BannerManager() override { return &banner; }
    BannerManagerLink* BannerManager_2() override { return nullptr; }
    InterstitialManagerLink* InterstitialManager() override { return &interstitial; }
    RewardManagerLink* RewardManager() override { return &reward; }
    AppOpenManagerLink* AppOpenManager() override { return nullptr; }
    void ShowGDPRConsentDialogAndWait(std::function<void(bool)>) override {}
    bool IsEU() override { return false; }
    void IsEUAccpetPersonalizedAds(bool) override {}
    void SetNpa(bool) override {}
};
