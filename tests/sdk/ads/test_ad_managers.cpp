// The format managers' rules: request cool-down, one request at a time, the waterfall and
// its time-out, interstitial and rewarded shows under the loading overlay, the cross-
// promotion fallbacks, re-requests after a close, and the reward granted once.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/AdScreen.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "sdk/ads/Banner.h"
#include "sdk/ads/Interstitial.h"
#include "sdk/ads/Reward.h"
#include "sdk/core/SdkLoading.h"
#include "tests/sdk/ads/AdsTest.h"
#include "tests/sdk/ads/FakeSelfAd.h"

namespace {
using UnitState = QbSDK::Ad::AdState;
using QbSDK::Ad::ADType;

// Common ground of the tests below. The base set-up comes first and the timers and start-up loads
// are switched off after it, so the event counts a test reads come from the requests it makes
// itself. A test that needs a timer turns that one on again before it starts the manager.
class AdManagersTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Quiet();
    }
    // Runs frames until the predicate holds or `seconds` passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The limit is counted in frames: at 50 frames a second, 12 seconds become 601. The extra
        // frame makes up for the fraction the cast drops and leaves at least one frame for a wait
        // of zero seconds.
        return driver.RunUntil(done, static_cast<int64_t>(seconds * driver.fps()) + 1);
    }
    // Changes a copy of the base settings and returns it without applying it; the result has to go
    // through Network() to take effect. Fields the callback leaves alone keep their base values.
    AdNetworkSettings With(std::function<void(AdNetworkSettings&)> change) {
        AdNetworkSettings s = BaseNetwork();
        change(s);
        return s;
    }
};

// ---- requests ----

struct CoolDownCase {
    // Seconds between the first banner request and the second.
    double after;
    // Whether the second request is expected to reach the network.
    bool goesOut;
};

class BannerCoolDownTest : public AdManagersTest, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(BannerCoolDownTest, ASecondBannerRequestWaitsOutTheThirtySecondCoolDown) {
    Network(With([](AdNetworkSettings& s) { s.fillRate = 0; }));   // nothing stays loaded
    AdMgr* ads = StartReady();
    BannerManager* banner = ads->BannerManager();
    banner->RequestAd();
    ASSERT_EQ(EventCount("AD_Banner_RequestAd"), 1);
    // Even the shortest wait, 20 s, outlasts the network's one-second answer. The first request
    // has failed by then, so the unit is neither loading nor loaded, and the cool-down is what can
    // still hold the second request back.
    Run(GetParam().after);
    // Opened after the first request, so a cool-down line found here belongs to the second one.
    LogCapture log;
    banner->RequestAd();
    // The literal is split in two because a hex escape takes in every hex digit that follows:
    // unsplit, the A and D of "ADType" would become part of the last escape.
    EXPECT_EQ(log.Contains("AD: RequestCDTime: 30\xEF\xBC\x8C" "ADType: Banner"), !GetParam().goesOut);
    EXPECT_EQ(EventCount("AD_Banner_RequestAd"), GetParam().goesOut ? 2 : 1);
}

// 29.5 and 31 sit on either side of the thirty-second limit: the first is refused and the count
// stays at 1, the second goes out and makes it 2.
INSTANTIATE_TEST_SUITE_P(AfterSeconds, BannerCoolDownTest,
                         ::testing::Values(CoolDownCase{20, false}, CoolDownCase{29.5, false}, CoolDownCase{31, true}));

TEST_F(AdManagersTest, ASecondRequestWhileTheFirstIsLoadingRequestsNothing) {
    AdMgr* ads = StartReady();
    InterstitialManager* itt = ads->InterstitialManager();
    itt->RequestAd();
    // Read without running a frame in between: the unit counts as loading as soon as RequestAd
    // returns.
    ASSERT_EQ(itt->AdList()[0]->AdLoadState(), UnitState::OnAdLoading);
    int before = EventCount("AD_Itt_RequestAd");
    LogCapture log;
    itt->RequestAd();
    EXPECT_EQ(EventCount("AD_Itt_CanRequestAd_False"), 1);
    EXPECT_TRUE(log.Contains("AD: IsCanRequestAd: False\xEF\xBC\x8C" "ADType: Itt"));
    EXPECT_EQ(EventCount("AD_Itt_RequestAd"), before);
    // The network fills after one second; the extra tenth leaves room for the answer to travel
    // from the worker thread to the main one. The other tests use the same 1.1 s for a load.
    Run(1.1);
    EXPECT_TRUE(itt->IsLoaded());
    itt->RequestAd();   // loaded: still nothing goes out
    EXPECT_EQ(EventCount("AD_Itt_RequestAd"), before);
}

// A format without any unit (the app-open one in this game) still logs and reports each
// request it is asked for; only nothing goes out. Its manager reports itself as `Itt`.
TEST_F(AdManagersTest, AFormatWithoutUnitsStillReportsItsRequests) {
    // Both ids have to be emptied before the manager starts, since the units are made from this
    // configuration. With neither set, the format's list stays empty.
    Config().r_OpenAdID1(std::nullopt);
    Config().t_OpenAdID1(std::nullopt);
    AdMgr* ads = StartReady();
    auto* open = ads->AppOpenManager();
    ASSERT_TRUE(open->AdList().empty());
    // This manager reports under the interstitial's event names, so the checks compare with the
    // count before the request instead of with a fixed number.
    int before = EventCount("AD_Itt_Should_RequestAd");
    LogCapture log;
    open->RequestAd();
    EXPECT_TRUE(log.Contains("AD: RequestAd, ADType: Itt"));
    EXPECT_EQ(EventCount("AD_Itt_Should_RequestAd"), before + 1);
    open->RequestAd();
    EXPECT_EQ(EventCount("AD_Itt_Should_RequestAd"), before + 2);
}

// A waterfall whose first unit the network refuses (unknown id) and whose second behaves
// as the network is set.
class WaterfallTest : public AdManagersTest {
protected:
    // Set the network before calling this. The first unit comes from the configuration and has id
    // 0; the second is added after the start with id 2 and is linked as the first one's NextAd.
    // The numbers in the event names are these ids, not places in the list.
    InterstitialManager* Start() {
        Config().r_InterstitialAdID1("rushlane-not-served");
        AdMgr* ads = StartReady();
        InterstitialManager* itt = ads->InterstitialManager();
        itt->AddAd(std::make_shared<QbSDK::Ad::Interstitial>(2, "rushlane-interstitial-1", false, nullptr));
        return itt;
    }
};

TEST_F(WaterfallTest, AFailureOfTheFirstUnitRequestsTheSecondAndAFailureOfTheSecondEndsTheWaterfall) {
    Network(With([](AdNetworkSettings& s) { s.fillRate = 0; }));
    InterstitialManager* itt = Start();
    ASSERT_EQ(itt->AdList()[0]->NextAd(), itt->AdList()[1].get());
    LogCapture log;
    itt->RequestAd();
    Run(1.1);
    EXPECT_TRUE(log.Contains("AD: RequestAd Next Ad, Next Ad Id: 2, ADType: Itt"));
    EXPECT_EQ(EventCount("AD_Itt_RequestAd_Id_2"), 1);
    Run(1.1);
    EXPECT_TRUE(log.Contains("AD: + RequestAd Next Ad Is Null, Ad Id: 2, ADType: Itt"));
    // Longer than the ninety seconds after which an unanswered request is repeated. Both units did
    // get an answer, a failure, so no time-out may start the waterfall again: one request and one
    // failure each is the final count.
    Run(120);
    EXPECT_EQ(EventCount("AD_Itt_RequestAd_Id_0"), 1);
    EXPECT_EQ(EventCount("AD_Itt_RequestAd_Id_2"), 1);
    EXPECT_EQ(EventCount("AD_I_FL_Id_0"), 1);
    EXPECT_EQ(EventCount("AD_I_FL_Id_2"), 1);
}

TEST_F(WaterfallTest, ASecondUnitThatNeverAnswersIsRequestedAgainAfterNinetySeconds) {
    // Silence applies to ids the network knows. The unknown id of the first unit is still refused,
    // which is how the waterfall gets to the second unit at all.
    Network(With([](AdNetworkSettings& s) { s.noAnswerRate = 1; }));
    InterstitialManager* itt = Start();
    LogCapture log;
    itt->RequestAd();
    Run(1.1);
    ASSERT_EQ(EventCount("AD_Itt_RequestAd_Id_2"), 1);
    // The second unit was requested at some point within the first 1.1 s. At 89.1 s in total its
    // ninety seconds cannot be over yet; at 91.1 s, after the next run, they must be.
    Run(88);
    EXPECT_EQ(EventCount("AD_Itt_RequestAdTimeOut_Id_2"), 0);
    Run(2);
    EXPECT_EQ(log.Count("AD: Request Time Out, ADType: Itt"), 1);
    EXPECT_EQ(EventCount("AD_Itt_RequestAdTimeOut_Id_2_None"), 1);
    EXPECT_EQ(itt->AdList()[1]->AdState(), UnitState::OnAdLoading);   // requested again at once
    // The time-out repeats the request of the unit that was silent and does not go back to the
    // head of the waterfall, so id 2 is at two requests while id 0 stays at one.
    EXPECT_EQ(EventCount("AD_Itt_RequestAd_Id_2"), 2);
    EXPECT_EQ(EventCount("AD_Itt_RequestAd_Id_0"), 1);
}

// ---- interstitial shows ----

TEST_F(AdManagersTest, AnInterstitialWithNothingLoadedLetsTheGameGoOnAtOnceAndRequests) {
    AdMgr* ads = StartReady();
    std::vector<UnitState> states;
    int next = 0;
    // The continuation runs inside this call, before any frame passes, and the overlay is raised
    // and lowered within it too. The checks that follow therefore need no Run.
    ads->InterstitialManager()->ShowInterstitial("", [&] { ++next; }, [&](UnitState s) { states.push_back(s); }, true, 1);
    EXPECT_EQ(next, 1);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), UnitState::OnNoAdLoaded);
    EXPECT_TRUE(SdkLoading::IsHide());
    ASSERT_NE(SdkLoading::Instance(), nullptr);   // it was shown, then hidden
    EXPECT_EQ(EventCount("AD_Itt_TriggerShow"), 1);
    EXPECT_EQ(EventCount("AD_Itt_RequestAd"), 1);
    // The ad requested by the show loads about one second in. It must not be put up late, nor call
    // the continuation a second time.
    Run(10);
    EXPECT_EQ(next, 1);
}

TEST_F(AdManagersTest, ALoadedInterstitialOpensThenTheGameGoesOnAndAShowInsideTheCoolDownIsSkipped) {
    AdMgr* ads = StartReady();
    InterstitialManager* itt = ads->InterstitialManager();
    itt->RequestAd();
    Run(1.1);
    int next = 0;
    // The ad's screen is open when this returns, but the continuation and the hiding of the
    // overlay wait for the network's opening report, which needs at least a frame to arrive.
    itt->ShowInterstitial("", [&] { ++next; }, nullptr, true, 1);
    EXPECT_FALSE(SdkLoading::IsHide());
    EXPECT_EQ(next, 0);
    ASSERT_EQ(AdScreen::OpenCount(), 1);
    Run(0.1);   // the opening report arrives
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(SdkLoading::IsHide());
    EXPECT_GT(itt->PreShowInterstitialTime(), 0);

    LogCapture log;
    int skipped = 0;
    // A skipped show still runs its continuation at once, or the game would wait for an ad that
    // never comes. The last argument is repeated in the log line and the event names, and the
    // position gives a second event with its own suffix.
    itt->ShowInterstitial("menu", [&] { ++skipped; }, nullptr, true, 1);
    EXPECT_EQ(skipped, 1);
    EXPECT_TRUE(log.Contains("AD: ShowInterstitial at CD time 1"));
    EXPECT_EQ(EventCount("AD_Itt_Show_AtCDtime_1"), 1);
    EXPECT_EQ(EventCount("AD_Itt_Show_AtCDtime_1_menu"), 1);
    Run(10);   // watched to the end and closed: requested again at once
    EXPECT_EQ(AdScreen::OpenCount(), 0);
    EXPECT_EQ(EventCount("AD_Itt_OnAdClosed"), 1);
    // One request made by the test and one that followed the close; the skipped show added none.
    EXPECT_EQ(EventCount("AD_Itt_RequestAd"), 2);
    EXPECT_EQ(next, 1);
}

TEST_F(AdManagersTest, AnInterstitialThatFailsToShowLetsTheGameGoOnAndIsReplacedLater) {
    // Loading still works under this setting and the failure comes at the show, so the unit passes
    // through the loaded state first.
    Network(With([](AdNetworkSettings& s) { s.showFailRate = 1; }));
    AdMgr* ads = StartReady();
    InterstitialManager* itt = ads->InterstitialManager();
    itt->RequestAd();
    Run(1.1);
    int next = 0;
    itt->ShowInterstitial("", [&] { ++next; }, nullptr, false, 0);
    Run(0.1);
    // A failure report releases the game just as an opening report does.
    EXPECT_EQ(next, 1);
    EXPECT_EQ(EventCount("AD_Itt_OnAdFailedToShow_Id_0_0"), 1);
    // Its object gone, the unit no longer counts as loaded: the next request goes out.
    EXPECT_FALSE(itt->IsLoaded());
    Network(BaseNetwork());
    EXPECT_TRUE(itt->IsNotAtAdLoadingAndLoaded());
    int again = 0;
    itt->ShowInterstitial("", [&] { ++again; }, nullptr, false, 0);
    EXPECT_EQ(again, 1);   // nothing loaded: at once, and a request went out
    Run(1.1);
    itt->ShowInterstitial("", [&] { ++again; }, nullptr, false, 0);
    Run(0.1);
    EXPECT_EQ(again, 2);
    EXPECT_EQ(AdScreen::OpenCount(), 1);
}

TEST_F(AdManagersTest, EveryCallerOfOverlappingInterstitialShowsGoesOnExactlyOnce) {
    AdMgr* ads = StartReady();
    InterstitialManager* itt = ads->InterstitialManager();
    itt->RequestAd();
    Run(1.1);
    int first = 0, second = 0;
    itt->ShowInterstitial("", [&] { ++first; }, nullptr, false, 0);
    itt->ShowInterstitial("", [&] { ++second; }, nullptr, false, 0);   // before the first opened
    // Long enough for the first ad to be watched and closed. The counters are numbers and not
    // flags, so a continuation run twice, at the opening and again at the close for example, fails
    // the checks as surely as one that is lost.
    Run(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// ---- rewarded shows ----

struct LateLoadCase {
    // Seconds the network takes to answer a request.
    float latency;
    // Whether the ad is expected to open while the overlay still waits.
    bool shown;
};

class RewardedLateLoadTest : public AdManagersTest, public ::testing::WithParamInterface<LateLoadCase> {};

TEST_P(RewardedLateLoadTest, ALoadThatCompletesWhileTheOverlayWaitsIsShownAndALaterOneIsNot) {
    Network(With([](AdNetworkSettings& s) { s.latency = GetParam().latency; }));
    AdMgr* ads = StartReady();
    RewardManager* reward = ads->RewardManager();
    int rewards = 0;
    double start = Now();
    reward->ShowReward([&] { ++rewards; }, std::nullopt, nullptr, true, std::string("Ad Load Failed, Please Try Again Later!"));
    EXPECT_EQ(EventCount("AD_Reward_RequestAd"), 1);   // nothing loaded: requested at once
    SdkLoading* overlay = SdkLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Text(), "Loading...");

    // Minus one means not seen yet, so each time is taken once, in the first frame that shows the
    // change.
    double tipsAt = -1, closedAt = -1;
    RunUntil(
        [&] {
            if (tipsAt < 0 && overlay->Text() != "Loading...") tipsAt = Now() - start;
            if (closedAt < 0 && SdkLoading::IsHide()) closedAt = Now() - start;
            return closedAt >= 0;
        },
        12);
    if (GetParam().shown) {
        EXPECT_LT(closedAt, 4);
        EXPECT_EQ(AdScreen::OpenCount(), 1);
        Run(20);
        EXPECT_EQ(rewards, 1);
    } else {
        // The overlay waits five seconds, swaps its text for the tip, and hides two seconds later.
        // With a latency of 8 s the load comes one second after that.
        EXPECT_NEAR(tipsAt, 5, 0.05);
        EXPECT_NEAR(closedAt, 7, 0.05);
        EXPECT_TRUE(overlay->IsTimeOut());
        Run(3);   // the ad has loaded by now, but the wait is over
        EXPECT_TRUE(reward->IsLoaded());
        EXPECT_EQ(AdScreen::OpenCount(), 0);
        EXPECT_EQ(rewards, 0);
        // The expired wait stays on record after the late load, and the loaded ad is kept for a
        // later show instead of opening over the game.
        EXPECT_TRUE(reward->IsLoadingTimeOut());
    }
}

// 3 s falls within the five seconds before the tip appears, 8 s after the overlay has gone at
// seven.
INSTANTIATE_TEST_SUITE_P(Latency, RewardedLateLoadTest, ::testing::Values(LateLoadCase{3, true}, LateLoadCase{8, false}));

struct ViewerCase {
    ViewerBehaviour viewer;
    int rewards;
};

class RewardViewerTest : public AdManagersTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(RewardViewerTest, TheRewardIsGrantedOnlyForAWatchedAdAndAtMostOnce) {
    Network(With([](AdNetworkSettings& s) {
        s.viewer = GetParam().viewer;
        s.duplicateRewardRate = 1;   // the network reports every earned reward twice
    }));
    AdMgr* ads = StartReady();
    RewardManager* reward = ads->RewardManager();
    reward->RequestAd();
    Run(1.1);
    int rewards = 0;
    std::vector<UnitState> states;
    reward->ShowReward([&] { ++rewards; }, "", [&](UnitState s) { states.push_back(s); }, true, std::nullopt);
    // The checks at 14 s and 19 s lie on either side of the end of the rewarded ad's countdown.
    Run(14);
    EXPECT_EQ(rewards, 0);   // never before the countdown has run out
    Run(5);
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_EQ(AdScreen::OpenCount(), 0);
    // The state callback is held to the same rule as the reward callback: the network's second
    // report reaches neither.
    EXPECT_EQ(std::count(states.begin(), states.end(), UnitState::OnAdReward), GetParam().rewards);
    // The network counts a reward when it is earned, not when it is reported, so the duplicate
    // leaves this at 1.
    EXPECT_EQ(SimulatedAdNetwork::RewardsEarned(), GetParam().rewards);
    EXPECT_TRUE(SdkLoading::IsHide());
}

INSTANTIATE_TEST_SUITE_P(Viewers, RewardViewerTest,
                         ::testing::Values(ViewerCase{ViewerBehaviour::Watch, 1}, ViewerCase{ViewerBehaviour::Skip, 0},
                                           ViewerCase{ViewerBehaviour::Close, 0}));

TEST_F(AdManagersTest, ARewardReportedAgainAfterTheNextShowBeganGrantsThatShowNothing) {
    Network(With([](AdNetworkSettings& s) {
        s.duplicateRewardRate = 1;
        s.duplicateRewardDelay = 4;   // the repeat arrives after the ad closed and the next show began
        s.rewardedSeconds = 2;
    }));
    AdMgr* ads = StartReady();
    RewardManager* reward = ads->RewardManager();
    reward->RequestAd();
    Run(1.1);
    int first = 0, second = 0;
    reward->ShowReward([&] { ++first; }, "", nullptr, true, std::nullopt);
    Run(2.6);   // earned at 2 s, closed at 2.5 s
    ASSERT_EQ(first, 1);
    reward->ShowReward([&] { ++second; }, "", nullptr, true, std::nullopt);   // nothing loaded yet
    // The second show asks for its ad at 2.6 s, gets it at about 3.6 s and can earn at about 5.6
    // s. This check falls at 4.6 s, so a reward counted for the second show by now could not be
    // its own.
    Run(2);   // the repeated report of the first show arrives
    EXPECT_EQ(second, 0);
    Run(10);   // the second show's own ad loads, shows and earns
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(AdManagersTest, AClosedRewardedAdIsRequestedAgainTwoSecondsLater) {
    AdMgr* ads = StartReady();
    RewardManager* reward = ads->RewardManager();
    reward->RequestAd();
    Run(1.1);
    reward->ShowReward(nullptr, "", nullptr, false, std::nullopt);
    // Stops in the frame that reports the close, so the two seconds are measured from there:
    // nothing at 1.9 s, the new request by 2.1 s.
    ASSERT_TRUE(RunUntil([&] { return EventCount("AD_Reward_OnAdClosed") == 1; }, 20));
    EXPECT_EQ(EventCount("AD_Reward_RequestAd"), 1);
    Run(1.9);
    EXPECT_EQ(EventCount("AD_Reward_RequestAd"), 1);
    Run(0.2);
    EXPECT_EQ(EventCount("AD_Reward_RequestAd"), 2);
}

// ---- cross-promotion fallbacks ----

TEST_F(AdManagersTest, AnInterstitialFallsBackToACrossPromotionUnitOnlyWhenAllowed) {
    // With no fill the network unit can never be the one shown, which leaves the cross-promotion
    // unit as the sole candidate.
    Network(With([](AdNetworkSettings& s) { s.fillRate = 0; }));
    AdMgr* ads = StartReady();
    InterstitialManager* itt = ads->InterstitialManager();
    auto self = std::make_shared<FakeSelfAd>(9, "SelfAd_Inters", ADType::Itt);
    itt->AddAd(self);
    ASSERT_TRUE(self->IsSelfAd());

    itt->ShowInterstitial("", nullptr, nullptr, false, 0);
    EXPECT_EQ(self->shows, 0);
    // Not even requested: a show that forbids cross-promotion leaves such a unit untouched.
    EXPECT_EQ(self->AdState(), UnitState::None);

    // The unit is put up in the call itself although it has not loaded yet; its own request goes
    // out along with the show, and its load completes in a later frame.
    itt->ShowInterstitial("", nullptr, nullptr, true, 0);
    EXPECT_EQ(self->shows, 1);
    EXPECT_EQ(itt->CurShowedAd(), self.get());
    EXPECT_EQ(EventCount("AD_Itt_RequestAd_Id_9"), 1);
    Run(1.1);   // the network's answer too: no fill
    EXPECT_EQ(self->AdLoadState(), UnitState::OnAdLoaded);
    // A loaded cross-promotion unit does not keep network requests back.
    EXPECT_TRUE(itt->IsNotAtAdLoadingAndLoaded());
}

TEST_F(AdManagersTest, ARewardedWaitThatRunsOutFallsBackToCrossPromotionWhichEarnsOnce) {
    Network(With([](AdNetworkSettings& s) { s.noAnswerRate = 1; }));
    AdMgr* ads = StartReady();
    RewardManager* reward = ads->RewardManager();
    auto self = std::make_shared<FakeSelfAd>(5, "SelfAd_Reward", ADType::Reward);
    auto other = std::make_shared<FakeSelfAd>(6, "SelfAd_Reward", ADType::Reward);
    reward->AddAd(self);
    reward->AddAd(other);
    int rewards = 0;
    reward->ShowReward([&] { ++rewards; }, "", nullptr, true, "tips");
    // The network never answers, so the overlay runs its full seven seconds. The fallback is not
    // tried early: nothing at 6.9 s, shown by 7.1 s.
    Run(6.9);
    EXPECT_EQ(self->shows, 0);
    Run(0.2);
    ASSERT_EQ(self->shows, 1);
    EXPECT_EQ(reward->CurShowedAd(), self.get());
    // Both units carry the same unit id string and differ in their number. A reward counts when it
    // comes from the unit the show put up, not from another of the same kind.
    other->Earn();   // not the unit this show put up
    EXPECT_EQ(rewards, 0);
    // The close must not discard the pending reward callback, since the reward is reported after
    // it. The first report uses the callback up, and the second finds nothing to grant.
    self->Close();   // a cross-promotion unit reports its close before its reward
    self->Earn();
    self->Earn();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagersTest, ABannerFallsBackToCrossPromotionAndKeepsAskingTheNetwork) {
    Network(With([](AdNetworkSettings& s) { s.fillRate = 0; }));
    AdMgr* ads = StartReady();
    BannerManager* banner = ads->BannerManager();
    auto self = std::make_shared<FakeSelfAd>(3, "SelfAd_Banner", ADType::Banner);
    banner->AddAd(self);
    banner->ShowBanner("", true);
    EXPECT_EQ(self->shows, 1);
    Run(0.1);
    ASSERT_TRUE(self->IsLoaded());
    Run(31);   // past the cool-down: the shown cross-promotion banner asks for a network one
    int before = EventCount("AD_Banner_RequestAd_Id_0");
    banner->ShowBanner("", true);
    EXPECT_EQ(banner->CurShowedAd(), self.get());
    EXPECT_EQ(EventCount("AD_Banner_RequestAd_Id_0"), before + 1);
    // Forbidding cross-promotion also takes back the unit that is current, rather than leaving it
    // as the shown one.
    banner->ShowBanner("", false);   // not allowed: nothing shown, no cross-promotion
    EXPECT_EQ(banner->CurShowedAd(), nullptr);
}

// ---- banners ----

TEST_F(AdManagersTest, ABannerAskedForBeforeItLoadsShowsOnceLoadedAndHidesWhenAsked) {
    AdMgr* ads = StartReady();
    BannerManager* banner = ads->BannerManager();
    std::vector<UnitState> states;
    banner->ShowBanner("", true);
    EXPECT_EQ(banner->CurShowedAd(), nullptr);
    // No second call is needed: the wish to show is remembered and carried out when the load
    // completes.
    Run(1.1);
    auto* unit = dynamic_cast<QbSDK::Ad::Banner*>(banner->AdList()[0].get());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(banner->CurShowedAd(), unit);
    ASSERT_NE(unit->BannerViewObject(), nullptr);
    EXPECT_TRUE(unit->BannerViewObject()->IsVisible());
    banner->HideAd();
    EXPECT_FALSE(unit->BannerViewObject()->IsVisible());
    EXPECT_EQ(banner->TriggerAdState(), QbSDK::Ad::TriggerAdState::Hide);
    EXPECT_EQ(EventCount("AD_Banner_Should_Hide"), 1);
}

TEST_F(AdManagersTest, ABannerThatLoadsAfterAHideStaysHidden) {
    AdMgr* ads = StartReady();
    BannerManager* banner = ads->BannerManager();
    banner->ShowBanner("", true);
    // The hide comes while the banner is still loading and replaces the remembered wish to show,
    // so the load below finishes without making the view visible. The unit then counts as loaded
    // and hidden at the same time.
    banner->HideAd();
    Run(1.1);
    auto* unit = dynamic_cast<QbSDK::Ad::Banner*>(banner->AdList()[0].get());
    ASSERT_TRUE(unit->IsLoaded());
    EXPECT_FALSE(unit->BannerViewObject()->IsVisible());
    EXPECT_EQ(unit->AdState(), UnitState::OnAdHided);
}

// ---- timed reload ----

TEST_F(AdManagersTest, TheInterstitialTimerRequestsWhenFreeAndStartsOverOnceSomethingIsLoaded) {
    // Set before the manager starts, because the set-up has turned the timers off. The first tick
    // comes at 20 s and finds nothing loaded or loading, so it requests; the second, at 40 s,
    // finds the ad loaded, requests nothing and sets the index back to 0.
    Config().Interstitial_LoadAd_Time(20);
    AdMgr* ads = StartReady();
    InterstitialManager* itt = ads->InterstitialManager();
    LogCapture log;
    Run(20);
    EXPECT_EQ(log.Count("AD: TimeLoadAd Load Ad, AdType: Itt"), 1);   // never requested before
    EXPECT_EQ(itt->LoadTimeIndex(), 1);
    Run(20);   // loaded meanwhile
    EXPECT_EQ(log.Count("AD: TimeLoadAd Loaded Ad, AdType: Itt"), 1);
    EXPECT_EQ(itt->LoadTimeIndex(), 0);
    EXPECT_EQ(EventCount("AD_Itt_RequestAd"), 1);
}

}  // namespace
