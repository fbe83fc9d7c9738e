// The cross-promotion ad units: their load patterns and how they translate the panels'
// states into unit states, log lines and events.
#include <gtest/gtest.h>

#include "sdk/analytics/Analytics.h"
#include "sdk/crosspromo/FullSelfAdsPanel.h"
#include "sdk/crosspromo/SdkSelfAds.h"
#include "sdk/crosspromo/units/Banner.h"
#include "sdk/crosspromo/units/Interstitial.h"
#include "sdk/crosspromo/units/Reward.h"
#include "tests/sdk/crosspromo/PanelTest.h"

namespace {
using QbSDK::Ad::AdState;
using States = std::vector<AdState>;

// The units report through a callback, so the tests compare what that callback collected in `got`
// with an exact, ordered list of states.
class UnitTest : public PanelTest {
protected:
    QbSDK::Ad::AdStateHandler Handler() {
        // OnAdLoading and OnAdHided are dropped here, so no expected list mentions them. The
        // lambda keeps a pointer to the fixture, so it must not run after the test object is gone.
        return [this](AdState s, QbSDK::Ad::IAd*) {
            if (s != AdState::OnAdLoading && s != AdState::OnAdHided) got.push_back(s);
        };
    }
    bool Has(const std::string& event) const {
        // Matches the whole event name, not a part of it: "AD_I_FL" is not satisfied by
        // "AD_I_FL_Id_3".
        return std::find(Analytics::EventList.begin(), Analytics::EventList.end(), event) != Analytics::EventList.end();
    }
    States got;
};

TEST_F(UnitTest, InterstitialFailsEveryOtherLoadAndTheCentredOneAlwaysLoads) {
    auto itt = std::make_shared<QbSDK::Ad::SelfAds::Interstitial>(3, "self-itt", false);
    auto centre = std::make_shared<QbSDK::Ad::SelfAds::InterstitialCenter>(4, "self-centre", false);
    States centreGot;
    // Rounds 1 and 3 fail and rounds 2 and 4 load for the plain unit, while the centred one loads
    // in all four. The frame step after each pair of requests gives the panels time to answer.
    for (int i = 0; i < 4; ++i) {
        itt->RequestAd(Handler());
        centre->RequestAd([&](AdState s, QbSDK::Ad::IAd*) {
            if (s != AdState::OnAdLoading) centreGot.push_back(s);
        });
        driver.Step();
    }
    EXPECT_EQ(got, (States{AdState::OnAdFailedToLoad, AdState::OnAdLoaded, AdState::OnAdFailedToLoad, AdState::OnAdLoaded}));
    EXPECT_EQ(centreGot, States(4, AdState::OnAdLoaded));
    EXPECT_TRUE(Has("AD_I_FL"));
    EXPECT_TRUE(Has("AD_I_FL_Id_3"));
    EXPECT_TRUE(Has("AD_Itt_OnAdLoaded_Id_3_None")) << "an AdPos never set reads None";
    EXPECT_TRUE(itt->IsLoaded());
    EXPECT_FALSE(itt->IsLoadedFromAdInstance());
}

TEST_F(UnitTest, InterstitialShowsTheFullPanelAndReportsItsStates) {
    auto itt = std::make_shared<QbSDK::Ad::SelfAds::Interstitial>(3, "self-itt", false);
    itt->RequestAd(Handler());
    // The first load of a new interstitial fails, so a second request is needed before there is
    // something to show. Clearing `got` then leaves only the states of the show.
    itt->RequestAd(Handler());
    driver.Step();
    got.clear();
    LogCapture log;
    itt->Show("menu");
    driver.Step();
    Click(mgr->fullSelfAdsPanelH.get(), "BtnClose");
    driver.Step();
    EXPECT_EQ(got, (States{AdState::OnAdDidRecordImpression, AdState::OnAdClosed}));
    EXPECT_TRUE(log.Contains("AD: Interstitial AdDidRecordImpression, Id:3"));
    // The position handed to Show ends the event name; without one, the test above gets "None"
    // there.
    EXPECT_TRUE(Has("AD_Itt_OnAdClosed_Id_3_menu"));
    EXPECT_EQ(itt->AdLoadState(), AdState::OnAdClosed);
}

TEST_F(UnitTest, RewardPassesTheCloseBeforeTheReward) {
    auto reward = std::make_shared<QbSDK::Ad::SelfAds::Reward>(5, "self-reward", false);
    reward->RequestAd(Handler());
    driver.Step();
    reward->Show("over");
    // A single request is enough for this unit, unlike the interstitial. The loop below runs
    // frames until the countdown reaches zero, and only then is the close button clicked.
    FullSelfAdsPanel* panel = mgr->fullSelfAdsPanelH.get();
    ASSERT_TRUE(panel);
    while (panel->CountDown() > 0) driver.Step();
    LogCapture log;
    Click(panel, "BtnClose");
    driver.Step(3);
    EXPECT_EQ(got, (States{AdState::OnAdLoaded, AdState::OnAdDidRecordImpression, AdState::OnAdClosed, AdState::OnAdReward}));
    EXPECT_EQ(reward->AdState(), AdState::OnAdReward);
    ASSERT_FALSE(log.lines.empty());
    // Looks at the last line only, so the reward has to be logged after everything else, the close
    // included.
    EXPECT_EQ(log.lines.back().message, "AD: Reward UserEarnedReward, Id:5");
    EXPECT_TRUE(Has("AD_Reward_OnUserEarnedReward_Id_5_over"));
}

TEST_F(UnitTest, BannerShownTwiceMakesOneBannerObject) {
    auto banner = std::make_shared<QbSDK::Ad::SelfAds::Banner>(7, "self-banner", false, AdSize::MediumRectangle,
                                                               AdPosition::Bottom);
    EXPECT_EQ(banner->BannerId(), "BannerId:7");
    banner->RequestAd(Handler());
    driver.Step();
    banner->Show("pause");
    driver.Step();
    SdkSelfAds* first = banner->SdkSelfAdsUnit();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->_BannerSize, BannerSize::MediumRectangle);
    // Hiding switches the object off but keeps it, so `first` can still be read and the next Show
    // can turn the same object on again.
    banner->Hide();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    banner->Show("pause");
    EXPECT_EQ(banner->SdkSelfAdsUnit(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // Two shows give a single OnAdOpening, since the second one only reactivates the existing
    // banner.
    EXPECT_EQ(got, (States{AdState::OnAdLoaded, AdState::OnAdOpening}));
}
}  // namespace
