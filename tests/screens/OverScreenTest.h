#pragma once
// The game-over screen as a run scene holds it, over a launched game context whose
// advertisement manager is a stand-in: the test plays the viewer by letting an
// interstitial through or earning a reward, and the screen runs on the real-time clock.
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "run/RunScreenLinks.h"
#include "sdk/core/AdMgrLink.h"
#include "tests/progress/ContextFixture.h"

class Button;
class Canvas;
class GameObject;
class OverViewPresenter;

struct StandInInterstitial : InterstitialManagerLink {
    int shown = 0;
    std::function<void()> next;
    void ShowInterstitial(const std::string&, std::function<void()> showNextAction, AdStateAction, bool,
                          float) override {
        ++shown;
        next = std::move(showNextAction);
    }
};

struct StandInReward : RewardManagerLink {
    std::vector<std::string> tips;   // the failure message of each request
    std::function<void()> earned;
    void ShowReward(std::function<void()> rewardAction, const std::optional<std::string>&, AdStateAction, bool,
                    const std::optional<std::string>& timeOutTips) override {
        tips.push_back(timeOutTips.value_or(""));
        earned = std::move(rewardAction);
    }
    // The viewer watches the last requested advertisement to its end.
    void Earn() { std::exchange(earned, nullptr)(); }
};

class StandInAdMgr : public AdMgrLink {
public:
    StandInInterstitial interstitial;
    StandInReward reward;
    void Init(std::shared_ptr<SDKConfig>) override {}
    BannerManagerLink* BannerManager() override { return nullptr; }
    BannerManagerLink* BannerManager_2() override { return nullptr; }
    InterstitialManagerLink* InterstitialManager() override { return &interstitial; }
    RewardManagerLink* RewardManager() override { return &reward; }
    AppOpenManagerLink* AppOpenManager() override { return nullptr; }
    void ShowGDPRConsentDialogAndWait(std::function<void(bool)>) override {}
    bool IsEU() override { return false; }
    void IsEUAccpetPersonalizedAds(bool) override {}
    void SetNpa(bool) override {}
};

class OverScreenTest : public ContextTest {
protected:
    void SetUp() override;

    // The crash of the coin example: 728 coins.
    static OverRecord ExampleCrash();
    // The crash, its 2.5 s and the interstitial: the continue page is up.
    void CrashToContinuePage(const OverRecord& record = ExampleCrash());
    // ... and the player declines: the results page is up.
    void CrashToResultsPage(const OverRecord& record = ExampleCrash());
    static void Press(Button* btn);
    static bool Shown(const GameObject* go);

    StandInAdMgr* manager = nullptr;
    GameContext* context = nullptr;
    Canvas* canvas = nullptr;
    OverViewPresenter* over = nullptr;
};
