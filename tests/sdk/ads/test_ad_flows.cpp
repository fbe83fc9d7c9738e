// Advertisement flows through the SDK's facade, as the game's screens use it: start-up
// creates the advertisement manager, a rewarded ad grants its reward once, an interstitial
// hides the banner while it covers it, and the privacy entry shows the consent dialog.
#include <gtest/gtest.h>

#include "platform/ads/AdScreen.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/ads/Banner.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/core/ISDK.h"
#include "sdk/core/SDKMgr.h"
#include "sdk/core/SdkLoading.h"
#include "tests/platform/web/Pump.h"
#include "tests/sdk/ads/AdsTest.h"

namespace {
using UnitState = QbSDK::Ad::AdState;

// InitSDK wants a game-side receiver; this one ignores the remote configuration, which these tests
// do not use.
struct NoSdk : ISDK {
    void FetchRemoteConfigSuccess(FireBaseRemoteConfig&) override {}
};

class AdFlowsTest : public AdsTest {
protected:
    // Stored preferences, network settings and configuration switches have to be set before this
    // call, because the SDK starts the advertisement manager from them.
    SDKMgr* StartSdk() {
        SDKMgr* mgr = SDKMgr::Instance();
        mgr->InitSDK(std::make_shared<NoSdk>(), SDKConfig::Instance());
        return mgr;
    }
    static constexpr const char* kTips = "Ad Load Failed, Please Try Again Later!";
};

TEST_F(AdFlowsTest, StartUpCreatesTheAdvertisementManagerLast) {
    PlayerPrefs::SetInt(AdMgr::SureEU, 1);
    LogCapture log;
    StartSdk();
    AdMgr* ads = AdMgr::Instance();
    // Inactive objects are counted too, so a second, hidden manager would also fail the test.
    EXPECT_EQ(FindObjectsOfType<AdMgr>(true).size(), 1u);
    ASSERT_NE(ads->SdkConfig(), nullptr);
    EXPECT_EQ(ads->SdkConfig(), SDKConfig::Instance());
    EXPECT_TRUE(log.Contains("AD: Init"));
    // True straight after start-up, whereas the rewarded manager is only checked once a second has
    // passed.
    EXPECT_TRUE(ads->IsInitMobileAds());
    Run(1);
    EXPECT_TRUE(ads->RewardManager()->IsInited());
}

TEST_F(AdFlowsTest, TheContinueOfferReachesARewardedAdAndGrantsOnce) {
    PlayerPrefs::SetInt(AdMgr::SureEU, 1);
    SDKMgr* mgr = StartSdk();
    Run(2);   // started and the first rewarded ad loaded
    ASSERT_TRUE(AdMgr::Instance()->RewardManager()->IsLoaded());
    int rewards = 0;
    mgr->ShowReward([&] { ++rewards; }, "", true, std::string(kTips));
    EXPECT_EQ(AdScreen::OpenCount(), 1);
    // Long enough for the ad to play and close, so a reward granted again on closing would be
    // counted. The network's own tally below shows that there was one viewing.
    Run(20);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(SimulatedAdNetwork::RewardsEarned(), 1);
    EXPECT_TRUE(SdkLoading::IsHide());

    // The free-coins button a moment later: the closed ad was replaced two seconds after it closed.
    mgr->ShowReward([&] { ++rewards; }, std::nullopt, true, std::string(kTips));
    Run(20);
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdFlowsTest, AnInterstitialHidesTheBannerWhileItIsUpAndBringsItBack) {
    PlayerPrefs::SetInt(AdMgr::SureEU, 1);
    SDKMgr* mgr = StartSdk();
    mgr->ShowBanner("", true);
    Run(2);
    AdMgr* ads = AdMgr::Instance();
    // The manager hands out its units by their base type; the cast gives access to the banner's
    // view, and a null here means that no banner is being shown.
    auto* banner = dynamic_cast<QbSDK::Ad::Banner*>(ads->BannerManager()->CurShowedAd());
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->BannerViewObject()->IsVisible());
    int next = 0;
    mgr->ShowInterstitial("", [&] { ++next; }, true, 1);
    Run(0.1);
    // The callback has already run while the interstitial is still up and the banner hidden, so
    // the caller does not wait for the ad to close.
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(mgr->TmpHideBanner());
    EXPECT_FALSE(banner->BannerViewObject()->IsVisible());
    Run(10);
    EXPECT_FALSE(mgr->TmpHideBanner());
    EXPECT_TRUE(banner->BannerViewObject()->IsVisible());
}

TEST_F(AdFlowsTest, TheGameGoesOnAtOnceWhenNoInterstitialIsLoaded) {
    PlayerPrefs::SetInt(AdMgr::SureEU, 1);
    Config().IsLoadInterstitial_AtStartGame(false);
    SDKMgr* mgr = StartSdk();
    Run(1);
    int next = 0;
    mgr->ShowInterstitial("", [&] { ++next; }, true, 1);
    // Checked with no frame in between: the callback runs inside ShowInterstitial itself. The 10 s
    // that follow show that it is not called a second time.
    EXPECT_EQ(next, 1);
    Run(10);
    EXPECT_EQ(next, 1);
}

TEST_F(AdFlowsTest, ThePrivacyEntryShowsTheConsentDialogInTheAreaAndItsAnswerSwitchesRequests) {
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::None);
    StartSdk();   // first start: asked, and the dialog left open
    Run(3);
    AdMgr* ads = AdMgr::Instance();
    ASSERT_TRUE(ads->IsEU());
    // The unanswered dialog from the first start is removed, so that the one opened by ShowPrivacy
    // is the one that gets answered. Destroy takes effect later, hence the short run after it.
    for (auto* d : FindObjectsOfType<SdkGDPRConsentDialog>()) Destroy(d->gameObject());
    Run(0.1);

    // Set only now, because the same setting during start-up would have answered the first
    // question as well.
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::Decline);
    LogCapture log;
    SDKMgr::ShowPrivacy();
    EXPECT_TRUE(log.Contains("GDPRAccpet Result: False"));
    EXPECT_FALSE(ads->IsEUAccpetPersonalizedAds());
    // Declining has to reach the rewarded units themselves, since each carries its own flag for
    // non-personalised requests.
    for (auto& unit : ads->RewardManager()->AdList()) EXPECT_TRUE(unit->IsNpa());
    // Inside the area the dialog replaces the web page, so no address may have been opened.
    EXPECT_TRUE(opened.empty());
}

TEST_F(AdFlowsTest, OutsideTheAreaThePrivacyEntryOpensThePrivacyPage) {
    // With this answer stored no consent question is asked, and the privacy entry falls back to
    // the web page.
    PlayerPrefs::SetInt(AdMgr::SureEU, 1);
    StartSdk();
    SDKMgr::ShowPrivacy();
    EXPECT_EQ(opened, std::vector<std::string>{Config().Url_Privacy()});
}

TEST_F(AdFlowsTest, AFreeRunningNetworkThreadDeliversARewardOnce) {
    AdNetworkSettings free = BaseNetwork();
    free.delivery = AdDelivery::Threaded;
    free.rewardedSeconds = 2;
    // At a rate of 1 each reward is reported more than once, so a count of one proves that the
    // repeats are dropped.
    free.duplicateRewardRate = 1;
    Network(free);
    PlayerPrefs::SetInt(AdMgr::SureEU, 1);
    SDKMgr* mgr = StartSdk();
    AdMgr* ads = AdMgr::Instance();
    // The network now runs on its own thread, so a fixed number of simulated seconds says nothing
    // about its progress. The test pumps frames until the condition holds.
    ASSERT_TRUE(PumpUntil(driver, [&] { return ads->RewardManager()->IsLoaded(); }));
    int rewards = 0;
    mgr->ShowReward([&] { ++rewards; }, "", true, std::string(kTips));
    // All three conditions are needed: the ad is off the screen, the network has nothing left to
    // do, and the reward has reached the game.
    ASSERT_TRUE(PumpUntil(driver, [&] { return AdScreen::OpenCount() == 0 && SimulatedAdNetwork::Idle() && rewards > 0; }));
    // Let every report still on its way arrive.
    for (int i = 0; i < 30; ++i) PumpUntil(driver, [] { return SimulatedAdNetwork::Idle(); });
    // A few more frames give reports already handed over a chance to run before the final count.
    driver.Step(5);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
