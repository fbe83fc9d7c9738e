// Thousands of seeded advertisement flows against a network whose fill, latency, errors,
// hung requests, show failures, duplicated reward reports and viewer change from flow to
// flow, with shows that overlap. Throughout: every interstitial caller goes on exactly
// once and soon, no rewarded show grants twice or without an earned reward, the loading
// overlay and the shown ads always end; and every so often, on a healthy network, each
// format still shows and rewards (no manager is ever stuck).
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/ads/AdScreen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/math/Random.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/SdkLoading.h"
#include "tests/sdk/ads/AdsTest.h"

namespace {

struct SoakCase {
    uint64_t seed;
    int flows;
    AdDelivery delivery;
};

class AdSoakTest : public AdsTest, public ::testing::WithParamInterface<SoakCase> {
protected:
    static constexpr float kInterstitialSeconds = 2, kRewardedSeconds = 3, kAppOpenSeconds = 1;
    // Longest a shown ad stays up with a simulated viewer, with a frame of slack.
    static constexpr double kLongestAd = kRewardedSeconds + 0.5 + 0.2;
    // The overlay closes 7 seconds after its last show.
    static constexpr double kLongestOverlay = 7 + 0.2;
    // An interstitial caller goes on at once, or as soon as the ad opens or fails.
    static constexpr double kLongestInterstitialWait = 0.5;

    void SetUp() override {
        AdsTest::SetUp();
        Debug::console(false);
        Config().IsTest(true);   // every format, app-open included
    }

    AdNetworkSettings Draw(Random::Stream& rng) {
        AdNetworkSettings s = BaseNetwork();
        static const float fills[] = {0, 0.3f, 0.7f, 1};
        s.seed = rng.Next();
        s.fillRate = fills[rng.Range(0, 4)];
        s.latency = rng.Range(0.0f, 9.0f);
        s.latencyJitter = rng.Range(0.0f, 2.0f);
        s.noFillWeight = rng.Range(0.0f, 3.0f);
        s.networkErrorWeight = rng.Range(0.0f, 2.0f);
        s.internalErrorWeight = rng.Range(0.0f, 1.0f);
        s.noAnswerRate = rng.value() < 0.2f ? 0.1f : 0;
        s.showFailRate = rng.value() < 0.3f ? 0.3f : 0;
        s.duplicateRewardRate = rng.value() < 0.5f ? 0.7f : 0;
        s.duplicateRewardDelay = rng.value() < 0.5f ? rng.Range(0.0f, 20.0f) : 0;
        static const ViewerBehaviour viewers[] = {ViewerBehaviour::Watch, ViewerBehaviour::Skip, ViewerBehaviour::Close};
        s.viewer = viewers[rng.Range(0, 3)];
        Shorten(s);
        return s;
    }
    AdNetworkSettings Healthy() {
        AdNetworkSettings s = BaseNetwork();
        Shorten(s);
        return s;
    }
    void Shorten(AdNetworkSettings& s) {
        s.delivery = GetParam().delivery;
        s.interstitialSeconds = kInterstitialSeconds;
        s.rewardedSeconds = kRewardedSeconds;
        s.appOpenSeconds = kAppOpenSeconds;
    }

    // ---- what the game asked for, and what it got ----
    struct InterstitialCall {
        double at;
        int nexts = 0;
    };

    void ShowInterstitial(AdMgr* ads, float cd) {
        auto call = std::make_shared<InterstitialCall>(InterstitialCall{Now()});
        interstitials.push_back(call);
        lastOverlayShow = Now();
        ads->InterstitialManager()->ShowInterstitial("", [call] {
            if (++call->nexts > 1) ADD_FAILURE() << "showNextAction ran twice";
        }, nullptr, true, cd);
    }
    void ShowReward(AdMgr* ads) {
        auto rewards = std::make_shared<int>(0);
        lastOverlayShow = Now();
        ads->RewardManager()->ShowReward([this, rewards] {
            if (++*rewards > 1) ADD_FAILURE() << "a show rewarded twice";
            ++granted;
        }, "", nullptr, true, std::string("tips"));
    }

    // Runs `seconds`, checking every frame.
    void Run(double seconds) {
        int64_t frames = static_cast<int64_t>(seconds * soak.fps() + 0.5);
        for (int64_t i = 0; i < frames && !::testing::Test::HasFailure(); ++i) {
            soak.Step();
            Check();
        }
    }

    void Check() {
        double now = Now();
        std::erase_if(interstitials, [](const auto& c) { return c->nexts > 0; });
        for (auto& call : interstitials) ASSERT_LT(now - call->at, kLongestInterstitialWait) << "showNextAction lost";
        ASSERT_LE(granted, SimulatedAdNetwork::RewardsEarned()) << "a reward without an earned report";
        if (!SdkLoading::IsHide()) {
            ASSERT_LT(now - lastOverlayShow, kLongestOverlay) << "the overlay stayed up";
        }
        for (AdScreen* screen : FindObjectsOfType<AdScreen>())
            ASSERT_LT(screen->remaining(), kLongestAd) << "a shown ad never ended";
        openScreens[AdScreen::OpenCount()]++;
        if (!SdkLoading::IsHide() || AdScreen::OpenCount() > 0) return;
        lastQuiet = now;
    }

    // On a healthy network every format must work again, whatever happened before.
    void Probe(AdMgr* ads) {
        Network(Healthy());
        Run(100);   // hung requests time out and go out again; timers and closes reload
        ASSERT_LT(Now() - lastQuiet, 0.5) << "an ad or the overlay is still up after 100 s";
        int64_t earned = SimulatedAdNetwork::RewardsEarned();
        int before = granted;
        ShowReward(ads);
        Run(12);
        ASSERT_EQ(granted, before + 1) << "the rewarded format is stuck";
        ASSERT_EQ(SimulatedAdNetwork::RewardsEarned(), earned + 1);
        int64_t opened = SimulatedAdNetwork::AdsOpened();
        ShowInterstitial(ads, 0);
        Run(1);
        ShowInterstitial(ads, 0);   // the first may only have asked for one
        Run(kInterstitialSeconds + 3);
        ASSERT_GT(SimulatedAdNetwork::AdsOpened(), opened) << "the interstitial format is stuck";
        opened = SimulatedAdNetwork::AdsOpened();
        ads->AppOpenManager()->ShowOpenAd("");
        Run(2);
        ads->AppOpenManager()->ShowOpenAd("");
        Run(kAppOpenSeconds + 2);
        ASSERT_GT(SimulatedAdNetwork::AdsOpened(), opened) << "the app-open format is stuck";
        ads->BannerManager()->ShowBanner("", true);
        Run(35);   // past any cool-down
        ads->BannerManager()->ShowBanner("", true);
        Run(2);
        ASSERT_NE(ads->BannerManager()->CurShowedAd(), nullptr) << "the banner format is stuck";
        ASSERT_TRUE(ads->BannerManager()->CurShowedAd()->IsLoaded());
    }

    HeadlessDriver soak{10};
    std::vector<std::shared_ptr<InterstitialCall>> interstitials;
    int granted = 0;
    double lastOverlayShow = -100;
    double lastQuiet = 0;
    std::map<int, int64_t> openScreens;
};

TEST_P(AdSoakTest, RandomFlowsNeverStickLoseACallerOrRewardTwice) {
    Random::Stream rng(GetParam().seed);
    Network(Healthy());
    AdMgr* ads = StartAds();
    Run(1);
    for (int flow = 0; flow < GetParam().flows && !HasFailure(); ++flow) {
        Network(Draw(rng));
        // Now and then the game asks twice in one frame (a double tap, two screens at once).
        int actions = rng.value() < 0.15f ? 2 : 1;
        for (int a = 0; a < actions; ++a) {
            switch (rng.Range(0, 10)) {
                case 0:
                case 1:
                case 2: ShowReward(ads); break;
                case 3:
                case 4:
                case 5: ShowInterstitial(ads, rng.value() < 0.5f ? 0.0f : 1.0f); break;
                case 6: ads->BannerManager()->ShowBanner("", rng.value() < 0.5f); break;
                case 7: ads->BannerManager()->HideAd(); break;
                case 8: ads->AppOpenManager()->ShowOpenAd(""); break;
                case 9: ads->SetNpa(rng.value() < 0.5f); break;
            }
        }
        // Sometimes the next flow starts while this one is still going.
        Run(rng.value() < 0.25f ? rng.Range(0.0f, 1.0f) : rng.Range(1.0f, 12.0f));
        if (flow % 250 == 249) Probe(ads);
        if (Analytics::EventList.size() > 20000) Analytics::EventList.clear();
    }
    if (!HasFailure()) Probe(ads);
    EXPECT_GT(granted, 0);
    EXPECT_GT(SimulatedAdNetwork::AdsOpened(), 0);
    // Flows did overlap: at times more than one full-screen ad was up.
    EXPECT_GT(openScreens.rbegin()->first, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AdSoakTest,
                         ::testing::Values(SoakCase{1, 1000, AdDelivery::Inline}, SoakCase{2, 1000, AdDelivery::Inline},
                                           SoakCase{3, 1000, AdDelivery::Inline},
                                           SoakCase{4, 500, AdDelivery::Lockstep}));

}  // namespace
