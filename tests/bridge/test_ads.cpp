// The advertisement bridge over the services SDK with a stand-in advertisement manager:
// the SDK starts once at the bridge's first run, a watched rewarded advertisement reaches
// the reward dispatch, and interstitials and banners are asked for as the screens need.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/Ads.h"
#include "bridge/AndroidRecMsg.h"
#include "platform/android/HostMessages.h"
#include "platform/core/Debug.h"
#include "progress/PlayerManager.h"
#include "sdk/core/AdMgrLink.h"
#include "sdk/core/SDKMgr.h"
#include "tests/progress/ContextFixture.h"
#include "tests/support/StandInAdMgr.h"

namespace {
using Calls = standin_ads::Calls;

class AdsBridgeTest : public ContextTest {
protected:
    void SetUp() override {
        ContextTest::SetUp();
        manager = GameObject::Create("AdMgr")->AddComponent<StandInAdMgr>();
        AdMgrLink::Provider = [this]() -> AdMgrLink* { return manager; };
        context = Launch();
        context->gameObject()->AddComponent<Ads>();
        driver.Step();   // the bridge's first run
    }

    StandInAdMgr* manager = nullptr;
    GameContext* context = nullptr;
};

TEST_F(AdsBridgeTest, TheFirstRunStartsTheSdkOnce) {
    ASSERT_TRUE(Ads::ads);
    EXPECT_EQ(Ads::ads->gameObject(), context->gameObject());
    EXPECT_EQ(manager->inits, 1);
    EXPECT_FALSE(SDKMgr::Instance()->IsInitSDKFirst());

    // A scene with a bridge of its own: the SDK stays as it is, and the screens keep
    // reaching the bridge that lives through every scene.
    GameObject::Create("Ads")->AddComponent<Ads>();
    driver.Step();
    EXPECT_EQ(manager->inits, 1);
    EXPECT_EQ(Ads::ads->gameObject(), context->gameObject());
}

TEST_F(AdsBridgeTest, TheFirstSceneEnteredAgainLeavesTheFirstContextsBridgeAndReceiver) {
    context->gameObject()->AddComponent<AndroidRecMsg>();
    Ref<GameObject> copy = GameObject::Create("GameContext");
    copy->AddComponent<GameContext>();
    copy->AddComponent<Ads>();
    copy->AddComponent<AndroidRecMsg>();
    driver.Step();
    EXPECT_FALSE(copy);
    ASSERT_TRUE(Ads::ads);
    EXPECT_EQ(Ads::ads->gameObject(), context->gameObject());

    context->WatchVedio(AdGetType::GetCoinInGrage);
    manager->reward.earned();
    EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
    context->WatchVedio(AdGetType::GetCoinInGrage);
    HostMessages::Send("GameContext", AndroidRecMsg::kMethod, "AdmobReward");
    HostMessages::Deliver();
    EXPECT_EQ(PlayerManager::Instance->Coins(), 6000);
}

TEST_F(AdsBridgeTest, AWatchedFreeCoinsAdvertisementCreditsAndRedrawsTheScreen) {
    CoinsScreen screen;
    int callbacks = 0;
    context->WatchVedio(AdGetType::GetCoinInGrage, [&] { ++callbacks; }, &screen);
    EXPECT_EQ(manager->calls, Calls{"ShowReward '' self Ad Load Failed, Please Try Again Later!"});
    EXPECT_EQ(PlayerManager::Instance->Coins(), 0);   // nothing before the advertisement is watched

    ASSERT_TRUE(manager->reward.earned);
    manager->reward.earned();
    EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
    EXPECT_EQ(screen.updates, std::vector<bool>{true});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(context->adGetType, AdGetType::None);
}

TEST_F(AdsBridgeTest, AnAdvertisementNeverCompletedLeavesTheRequestPending) {
    int callbacks = 0;
    context->WatchVedio(AdGetType::GetCar, [&] { ++callbacks; });
    driver.RunFor(5.0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(context->adGetType, AdGetType::GetCar);
}

TEST_F(AdsBridgeTest, AnInterstitialLetsTheScreenGoOnWhenItCloses) {
    int shown = 0;
    Ads::ads->showAdMobInterstitial([&] { ++shown; });
    EXPECT_EQ(manager->calls, Calls{"ShowInterstitial '' self " + std::to_string(1.0f)});
    EXPECT_EQ(shown, 0);
    manager->interstitial.next();
    EXPECT_EQ(shown, 1);
}

TEST_F(AdsBridgeTest, BannersShowWithTheSelfPromotionFallbackAndHide) {
    Ads::ads->displayAdmob();
    Ads::ads->hideAdmob();
    EXPECT_EQ(manager->calls, (Calls{"ShowBanner '' self", "HideAd"}));
}

}  // namespace
