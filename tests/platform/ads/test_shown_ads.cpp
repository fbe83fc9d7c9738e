// Shown advertisements: the full-screen screen with its countdown and close button, the
// rewarded ad's reward, the simulated viewers, one show per ad, and the banner strip.
#include <gtest/gtest.h>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerStrip.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ads/NetworkTest.h"

namespace {

// Shared by the tests of shown ads. It loads an ad over simulated time and keeps a log of
// notifications, which may be raised on the network's worker thread while the test reads them on
// the main one.
class ShownAdsTest : public NetworkTest {
protected:
    // Loads an ad and returns it once answered, or null when the load failed.
    template <class Ad>
    std::shared_ptr<Ad> Loaded(const std::string& unit) {
        std::shared_ptr<Ad> loaded;
        auto take = [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { loaded = std::move(ad); };
        // An app-open ad also takes an orientation. The branch has to be settled at compile time,
        // since each Load call fits only its own kind of ad.
        if constexpr (std::is_same_v<Ad, AppOpenAd>)
            Ad::Load(unit, ScreenOrientation::LandscapeLeft, AdRequest(), take);
        else
            Ad::Load(unit, AdRequest(), take);
        // The answer is due after one second, and the callback writes to a local variable, so the
        // run has to outlast it.
        Run(1.1);
        return loaded;
    }
    // Every notification of the ad, in order, as the network raised them.
    template <class Ad>
    void Listen(Ad& ad) {
        ad.OnAdFullScreenContentOpened.Subscribe([this] { Note("opened"); });
        ad.OnAdImpressionRecorded.Subscribe([this] { Note("impression"); });
        ad.OnAdPaid.Subscribe([this](AdValue v) {
            EXPECT_GT(v.Value, 0);
            Note("paid");
        });
        ad.OnAdClicked.Subscribe([this] { Note("clicked"); });
        ad.OnAdFullScreenContentClosed.Subscribe([this] { Note("closed"); });
        // The code goes into the note so that a test can tell one failure from another in the same
        // list.
        ad.OnAdFullScreenContentFailed.Subscribe([this](AdError e) { Note("failed " + std::to_string(e.GetCode())); });
    }
    void Note(const std::string& what) {
        std::lock_guard lock(mutex);
        notes.push_back(what);
    }
    // Returns a copy made under the lock, so the caller can compare it while further notes arrive.
    std::vector<std::string> Notes() {
        std::lock_guard lock(mutex);
        return notes;
    }
    AdScreen* Screen() { return FindObjectOfType<AdScreen>(); }

    std::mutex mutex;
    std::vector<std::string> notes;
};

TEST_F(ShownAdsTest, AnInterstitialCanOnlyBeClosedOnceItsCountdownHasRunOut) {
    auto ad = Loaded<InterstitialAd>("rushlane-interstitial-1");
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    Listen(*ad);
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    // The screen is up as soon as Show returns; the notifications are only looked at after a short
    // run.
    AdScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(AdScreen::OpenCount(), 1);
    Run(0.1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"opened", "impression", "paid"}));
    // After 0.1 s there is slightly less than 5 s left, and the text still reads 5: part of a
    // second counts as a whole one.
    EXPECT_EQ(screen->countdownText(), "Ad ends in 5 s");
    Transform* close = screen->transform()->Find("Close");
    ASSERT_NE(close, nullptr);
    // The close button exists from the start but is inactive, so it can be found by name before it
    // is offered.
    EXPECT_FALSE(close->gameObject()->activeSelf());
    screen->Close();   // too early: nothing happens
    Run(0.1);
    EXPECT_EQ(AdScreen::OpenCount(), 1);
    screen->Click();
    Run(5);
    EXPECT_TRUE(close->gameObject()->activeSelf());
    EXPECT_EQ(screen->countdownText(), "");
    // Goes through the button's own handler instead of calling Close, which also proves that the
    // button is wired to the screen.
    close->gameObject()->GetComponent<Button>()->onClick.Invoke();
    Run(0.1);
    EXPECT_EQ(AdScreen::OpenCount(), 0);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"opened", "impression", "paid", "clicked", "closed"}));
    EXPECT_EQ(SimulatedAdNetwork::AdsOpened(), 1);
}

TEST_F(ShownAdsTest, EscapeClosesAFullScreenAdOnlyOnceItsCrossIsOffered) {
    EventSystem::Install();
    auto ad = Loaded<InterstitialAd>("rushlane-interstitial-1");
    ASSERT_TRUE(ad);
    ad->Show();
    // Presses and releases the key in separate runs, so that the second use is a new press and not
    // a key still held.
    auto escape = [this] {
        Input::FeedKey(KeyCode::Escape, true);
        Run(0.1);
        Input::FeedKey(KeyCode::Escape, false);
        Run(0.1);
    };
    escape();
    EXPECT_EQ(AdScreen::OpenCount(), 1) << "no cross yet";
    // With the 0.2 s spent on the first try, the ad has now been up for more than 5 s.
    Run(5);
    escape();
    EXPECT_EQ(AdScreen::OpenCount(), 0);
}

TEST_F(ShownAdsTest, AnAdIsShownOnceAFailedShowLeavesItForAnotherTry) {
    Use([](AdNetworkSettings& s) { s.showFailRate = 1; });
    auto ad = Loaded<AppOpenAd>("rushlane-test-appopen");
    ASSERT_TRUE(ad);
    Listen(*ad);
    ad->Show();
    Run(0.1);
    EXPECT_EQ(Notes(), std::vector<std::string>{"failed 0"});
    // A failed show does not use the ad up.
    EXPECT_TRUE(ad->CanShowAd());
    // An empty change puts the base settings back, so showing works again for the ad already
    // loaded.
    Use([](AdNetworkSettings&) {});
    ad->Show();
    // The second call is reported as a failure and leaves the first screen alone, so one screen
    // stays open.
    ad->Show();   // already up
    Run(0.1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"failed 0", "opened", "impression", "paid",
                                                 "failed " + std::to_string(static_cast<int>(AdErrorCode::AdAlreadyUsed))}));
    EXPECT_EQ(AdScreen::OpenCount(), 1);
    Screen()->Back();
    Run(0.1);
    ad->Destroy();
    ad->Show();
    Run(0.1);
    // A destroyed ad reports that it is not ready, a different code from the one for an ad already
    // shown.
    EXPECT_EQ(Notes().back(), "failed " + std::to_string(static_cast<int>(AdErrorCode::AdNotReady)));
}

struct ViewerCase {
    ViewerBehaviour viewer;
    bool earned;
    double closedBy;   // seconds after the show
};

// The base fixture is already a test class, so only the parameter interface is added to it.
class RewardedViewerTest : public ShownAdsTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(RewardedViewerTest, TheRewardIsEarnedOnlyByWatchingToTheEndOfTheCountdown) {
    // The viewer is set before the load, so the ad is both loaded and shown under it.
    Use([](AdNetworkSettings& s) { s.viewer = GetParam().viewer; });
    auto ad = Loaded<RewardedAd>("rushlane-rewarded-1");
    ASSERT_TRUE(ad);
    Listen(*ad);
    std::atomic<int> earned{0};
    ad->Show([&](RewardItem) {
        ++earned;
        Note("earned");
    });
    Run(GetParam().closedBy);
    EXPECT_EQ(AdScreen::OpenCount(), 0);
    // Leaves time for the closing notification to arrive after the screen has gone.
    Run(0.1);
    EXPECT_EQ(earned.load(), GetParam().earned ? 1 : 0);
    EXPECT_EQ(SimulatedAdNetwork::RewardsEarned(), GetParam().earned ? 1 : 0);
    auto n = Notes();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.back(), "closed");
    if (GetParam().earned) {
        // The reward comes directly before the closing notification, so a game can rely on having
        // it when the ad closes.
        EXPECT_EQ(n[n.size() - 2], "earned");
    }
}

// The countdown is 10 s. Watching ends by 10.6 s with the reward, skipping is over by 5.1 s and
// closing by 0.1 s, both too early to earn it.
INSTANTIATE_TEST_SUITE_P(Viewers, RewardedViewerTest,
                         ::testing::Values(ViewerCase{ViewerBehaviour::Watch, true, 10.6},
                                           ViewerCase{ViewerBehaviour::Skip, false, 5.1},
                                           ViewerCase{ViewerBehaviour::Close, false, 0.1}));

TEST_F(ShownAdsTest, APlayerClosingARewardedAdEarlyForfeitsTheReward) {
    auto ad = Loaded<RewardedAd>("rushlane-rewarded-1");
    int earned = 0;
    ad->Show([&](RewardItem) { ++earned; });
    AdScreen* screen = Screen();
    // Unlike the interstitial, a rewarded ad can be closed from the start; the price is the
    // reward.
    ASSERT_TRUE(screen->closable());
    Run(3.5);
    // About 6.5 of the 10 seconds are left, shown as 7.
    EXPECT_EQ(screen->countdownText(), "Reward in 7 s");
    // Brings the total to 10.5 s, just past the end of the countdown.
    Run(7);
    EXPECT_EQ(screen->countdownText(), "Reward earned");
    EXPECT_EQ(AdScreen::OpenCount(), 1);   // a player closes it when they like
    screen->Close();
    Run(0.1);
    EXPECT_EQ(earned, 1);

    auto second = Loaded<RewardedAd>("rushlane-rewarded-1");
    int earnedAgain = 0;
    second->Show([&](RewardItem) { ++earnedAgain; });
    Run(4);
    Screen()->Close();
    // The ad was closed after 4 s. Running on to 14 s, well past the 10 s countdown, shows that a
    // closed ad does not go on counting towards the reward.
    Run(10);
    EXPECT_EQ(earnedAgain, 0);
}

TEST_F(ShownAdsTest, AFullScreenAdShowsTheAdvertisersPictureAndMarksTestAds) {
    auto ad = Loaded<InterstitialAd>("rushlane-test-interstitial");
    ad->Show();
    AdScreen* screen = Screen();
    Transform* badge = screen->transform()->Find("Picture/Badge/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gameObject()->GetComponent<Text>()->text(), "Test Ad");
    Transform* picture = screen->transform()->Find("Picture");
    ASSERT_NE(picture, nullptr);
    auto sprite = picture->gameObject()->GetComponent<Image>()->sprite();
    ASSERT_TRUE(sprite);
    // The same creative paints the same picture.
    auto again = ad->Creative().Paint(sprite->texture()->width(), sprite->texture()->height());
    // Painted at the same size, the pixels must match exactly, so painting depends on nothing but
    // the creative and the size.
    EXPECT_EQ(again->rgba(), sprite->texture()->rgba());
}

TEST_F(ShownAdsTest, ABannerAppearsOnceLoadedStaysHiddenWhenHiddenAndGoesWithItsView) {
    auto view = BannerView::Create("rushlane-banner-1", AdSize::Banner, AdPosition::Top);
    std::atomic<int> loaded{0};
    view->OnBannerAdLoaded.Subscribe([&] { ++loaded; });
    view->LoadAd(AdRequest());
    EXPECT_FALSE(view->IsVisible());
    Run(1.1);
    EXPECT_EQ(loaded.load(), 1);
    ASSERT_TRUE(view->IsVisible());
    // The view's strip object has a child named Strip, and it is this child that carries the
    // position and size.
    auto* strip = view->Strip()->transform()->Find("Strip")->gameObject()->GetComponent<RectTransform>();
    // Anchored at the middle of the top edge, as y is 1 at the top.
    EXPECT_EQ(strip->anchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(strip->sizeDelta(), (Vector2{320 * BannerStrip::kUnitsPerDp, 50 * BannerStrip::kUnitsPerDp}));
    view->Hide();
    EXPECT_FALSE(view->IsVisible());
    view->Show();
    EXPECT_TRUE(view->IsVisible());
    // Dropping the last reference has to take the strip away too, without a call to Destroy. The
    // steps after it give the removal time to happen.
    view.reset();
    driver.Step(2);
    EXPECT_EQ(FindObjectOfType<BannerStrip>(true), nullptr);
}

TEST_F(ShownAdsTest, ABannerHiddenBeforeItLoadsStaysHiddenAndAFailedOneNeverShows) {
    auto hidden = BannerView::Create("rushlane-banner-1", AdSize::Banner, AdPosition::Bottom);
    // Hiding before there is anything to hide must be remembered, or the finished load would bring
    // the banner up.
    hidden->Hide();
    hidden->LoadAd(AdRequest());
    Run(1.1);
    EXPECT_TRUE(hidden->IsLoaded());
    EXPECT_FALSE(hidden->IsVisible());

    auto failed = BannerView::Create("somebody-elses-unit", AdSize::Banner, AdPosition::Bottom);
    // Starts at -1 so that a missing callback shows up as a wrong code.
    std::atomic<int> code{-1};
    failed->OnBannerAdLoadFailed.Subscribe([&](AdError e) { code = e.GetCode(); });
    failed->LoadAd(AdRequest());
    Run(1.1);
    EXPECT_EQ(code.load(), static_cast<int>(AdErrorCode::InvalidRequest));
    EXPECT_FALSE(failed->IsVisible());
    // Here both views are still held, so it is Destroy that has to remove their strips.
    failed->Destroy();
    hidden->Destroy();
    driver.Step();
    EXPECT_EQ(FindObjectOfType<BannerStrip>(true), nullptr);
}

}  // namespace
