// The advertisement units: the request, its 90-second time-out, the steps each format
// reports with their logs and events, the request for the advertising SDK, the event text
// of an error message, and what each format keeps after a show.
#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "sdk/ads/AppOpen.h"
#include "sdk/ads/Banner.h"
#include "sdk/ads/Interstitial.h"
#include "sdk/ads/Reward.h"
#include "tests/sdk/ads/AdsTest.h"

namespace {
using namespace QbSDK::Ad;

// Exercises single advertisement units against the simulated network and checks which steps they
// report, what they log and which events they send. A test makes a unit, passes Record() to
// RequestAd, moves simulated time on with Run, then compares `states`, the captured log and the
// event counts. Settings that shape the answer go in before the request, and Show comes after
// enough time for the ad to arrive, unless an early show is the case under test. The last test
// goes through the app-open manager instead, because replacing an expired ad takes a manager that
// asks again.
class AdUnitsTest : public AdsTest {
protected:
    // A unit of the format with the network's release or test id, reporting to `states`.
    template <class Unit>
    std::shared_ptr<Unit> Make(int32_t id, const std::string& unitId) {
        // Nothing here attaches a recorder: `states` fills once the test passes Record() to
        // RequestAd. Banners are built directly in their tests, since their constructor also takes
        // a size and a position.
        return std::make_shared<Unit>(id, unitId, false, nullptr);
    }
    // The handler appends to both lists in one call, so threads[i] is the thread that reported
    // states[i]. It captures the fixture by pointer and takes no lock, so it relies on the steps
    // arriving on the main thread.
    AdStateHandler Record() {
        return [this](AdState s, IAd*) {
            states.push_back(s);
            threads.push_back(std::this_thread::get_id());
        };
    }
    // Each call starts again from BaseNetwork(), so changes never add up. Passing a lambda that
    // does nothing therefore restores the base network.
    void Change(std::function<void(AdNetworkSettings&)> change) {
        AdNetworkSettings s = BaseNetwork();
        change(s);
        Network(s);
    }
    std::vector<AdState> states;
    std::vector<std::thread::id> threads;
};

// An absent text must stay absent, which is why both fields are optional: nullopt is a different
// case from an empty message.
struct EventStringCase {
    std::optional<std::string> text;
    std::optional<std::string> expected;
};

class EventStringTest : public ::testing::TestWithParam<EventStringCase> {};

TEST_P(EventStringTest, MessagesBecomeShortEventParts) {
    // The cases fix two rules. Spaces, full stops, colons and angle brackets turn into
    // underscores, while apostrophes, commas and letters of other scripts stay. A text of up to 20
    // characters stays whole; a longer one keeps its first 19.
    EXPECT_EQ(AdBase::EventString(GetParam().text), GetParam().expected);
}

// The length is counted in UTF-16 units, not bytes. The 20-character Chinese text takes 60 bytes
// in UTF-8 and still stays whole, while the 21-character one loses its last two. Eleven emoji make
// 22 units; a cut at 19 would leave half of the tenth, so that half goes too and nine remain.
INSTANTIATE_TEST_SUITE_P(
    Texts, EventStringTest,
    ::testing::Values(EventStringCase{std::nullopt, std::nullopt}, EventStringCase{"No fill.", "No_fill_"},
                      EventStringCase{"a<b>c:d", "a_b_c_d"},
                      EventStringCase{"exactly twenty chars", "exactly_twenty_chars"},   // 20 stay whole
                      EventStringCase{"Request failed: timeout.", "Request_failed__tim"},   // 24 → 19
                      EventStringCase{"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrs"},
                      // Counted and cut by characters, never inside one: the part stays UTF-8.
                      EventStringCase{"Échec: pas d'annonce disponible", "Échec__pas_d'annonc"},
                      EventStringCase{"广告请求失败，请稍后再试，网络连接超时了吗", "广告请求失败，请稍后再试，网络连接超时"},
                      EventStringCase{"二十个字符的错误信息正好不会被截断的文本", "二十个字符的错误信息正好不会被截断的文本"},
                      EventStringCase{"😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀"}));   // 22 units → 9 pairs

TEST_F(AdUnitsTest, TheRequestAsksForNonPersonalisedAdsOnlyWhenTheUnitDoes) {
    auto unit = Make<Interstitial>(0, "rushlane-interstitial-1");
    // True comes first so that the second pass shows the same unit can drop the flag again: each
    // request is built from the unit's present setting.
    for (bool npa : {true, false}) {
        // A fresh capture for each pass, so a line written in the first cannot satisfy the second.
        LogCapture log;
        unit->IsNpa(npa);
        AdRequest request = unit->GetAdRequest();
        EXPECT_EQ(request.IsNonPersonalized(), npa);
        // For personalised ads the key is left out altogether, not sent with a negative value.
        EXPECT_EQ(request.Extras().count("npa"), npa ? 1u : 0u);
        EXPECT_TRUE(log.Contains(npa ? "Ad Request Npa True" : "Ad Request Npa false"));
    }
}

TEST_F(AdUnitsTest, ARequestReportsItselfAndNotifiesLoadingAtOnce) {
    auto unit = Make<Interstitial>(4, "rushlane-interstitial-1");
    LogCapture log;
    unit->RequestAd(Record());
    // No frame has run since RequestAd, so the handler must have been called before it returned.
    ASSERT_EQ(states, std::vector<AdState>{AdState::OnAdLoading});
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdLoading);
    EXPECT_FALSE(unit->IsRequestAdComplete());
    EXPECT_TRUE(log.Contains("AD_Itt RequestAd, Id:4"));
    EXPECT_TRUE(log.Contains("AD: Itt CreateAd, Id:4"));
    // Each step is sent at three levels of detail: the bare name, the name with the unit's id, and
    // that with a last part. The last part is the text given to Show, and "None" before any show.
    for (const char* name : {"AD_Itt_RequestAd", "AD_Itt_RequestAd_Id_4", "AD_Itt_RequestAd_Id_4_None", "AD_Itt_Create",
                             "AD_Itt_Create_Id_4", "AD_Itt_Create_Id_4_None"})
        EXPECT_EQ(EventCount(name), 1) << name;
}

TEST_F(AdUnitsTest, StepsRunOnTheMainThreadWhileTheNetworkAnswersOnItsOwn) {
    auto unit = Make<Interstitial>(0, "rushlane-interstitial-1");
    unit->RequestAd(Record());
    // Long enough for the base network's answer. The ad object used below exists only once the
    // load has succeeded.
    Run(1.1);
    ASSERT_EQ(states.back(), AdState::OnAdLoaded);
    std::thread::id networkThread;
    // Subscribes to the platform object itself, past the unit, to catch the thread the network
    // calls on. This has to come before Show or the opening would be missed.
    unit->InterstitialAdObject()->OnAdFullScreenContentOpened.Subscribe([&] { networkThread = std::this_thread::get_id(); });
    unit->Show("menu");
    Run(0.1);
    // A default thread id stands for no thread, so this proves the callback ran; without it the
    // next check would pass even if nothing had been called.
    EXPECT_NE(networkThread, std::thread::id());
    EXPECT_NE(networkThread, std::this_thread::get_id());
    // Covers every step so far, from the loading notice inside RequestAd to the opening.
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(AdUnitsTest, AShownInterstitialReportsEveryStepWithItsLogAndEvent) {
    auto unit = Make<Interstitial>(2, "rushlane-interstitial-1");
    LogCapture log;
    unit->RequestAd(Record());
    Run(1.1);
    EXPECT_TRUE(log.Contains("AD: Interstitial AdLoaded, Id:2"));
    EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : "));
    EXPECT_TRUE(unit->IsRequestAdComplete());
    unit->Show("over");
    Run(10);
    // The whole list is compared, so an extra, missing or reordered step fails. There is no
    // OnPaidEvent in it, although the payment line appears in the log.
    EXPECT_EQ(states, (std::vector<AdState>{AdState::OnAdLoading, AdState::OnAdLoaded, AdState::OnAdOpening,
                                            AdState::OnAdDidRecordImpression, AdState::OnAdClosed}));
    for (const char* line : {"AD: Itt Show, Id:2", "Interstitial ad full screen content opened.",
                             "AD: Interstitial AdOpening, Id:2", "Interstitial ad recorded an impression.",
                             "AD: Interstitial AdDidRecordImpression, Id:2", "Interstitial ad paid",
                             "Interstitial ad full screen content closed.", "AD: Interstitial AdClosed, Id:2"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Loading ends before Show has given a text, so its event ends in "None"; the later ones carry
    // "over". The impression event stops at the id.
    for (const char* name : {"AD_Itt_OnAdLoaded_Id_2_None", "AD_Itt_Show_Id_2_over", "AD_Itt_OnAdOpening_Id_2_over",
                             "AD_Itt_OnAdDidRecordImpression_Id_2", "AD_Itt_OnAdClosed_Id_2_over"})
        EXPECT_EQ(EventCount(name), 1) << name;
    EXPECT_EQ(EventCount("AD_Itt_OnPaidEvent"), 0);   // an interstitial's payment is only logged
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdClosed);
    EXPECT_EQ(unit->InterstitialAdObject(), nullptr);   // retired: never shown again
    EXPECT_FALSE(unit->IsLoaded());
}

TEST_F(AdUnitsTest, AShownRewardedAdReportsItsPaymentAndReward) {
    auto unit = Make<Reward>(1, "rushlane-rewarded-1");
    LogCapture log;
    unit->RequestAd(Record());
    Run(1.1);
    unit->Show("");
    Run(20);
    // Unlike an interstitial, this format passes its payment on as a step. The reward comes before
    // the close, so a caller that waits for the close already knows whether it was earned.
    EXPECT_EQ(states, (std::vector<AdState>{AdState::OnAdLoading, AdState::OnAdLoaded, AdState::OnAdOpening,
                                            AdState::OnAdDidRecordImpression, AdState::OnPaidEvent, AdState::OnAdReward,
                                            AdState::OnAdClosed}));
    for (const char* line : {"AD: Reward AdLoaded, Id:1", "AD: Reward AdOpening with message: Id:1", "AD: Reward PaidEvent, Id:1",
                             "AD: Reward UserEarnedReward, Id:1", "AD: Reward AdClosed, Id:1"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The trailing underscore is the empty text from Show(""): the part is still added, just with
    // nothing in it.
    EXPECT_EQ(EventCount("AD_Reward_OnUserEarnedReward_Id_1_"), 1);
    EXPECT_EQ(EventCount("AD_Reward_OnPaidEvent_Id_1"), 1);
    EXPECT_EQ(unit->RewardedAdObject(), nullptr);
}

TEST_F(AdUnitsTest, ALoadedBannerSendsNoBannerEventOnlyItsNotification) {
    auto unit = std::make_shared<Banner>(0, "rushlane-banner-1", false, nullptr, AdSize::Banner, AdPosition::Top);
    unit->RequestAd(Record());
    Run(1.1);
    EXPECT_EQ(states, (std::vector<AdState>{AdState::OnAdLoading, AdState::OnAdLoaded}));
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdLoaded);
    // Looks for the name anywhere in each event, so the variants with an id or a text are ruled
    // out as well.
    for (const std::string& e : Events()) EXPECT_EQ(e.find("AD_Banner_OnAdLoaded"), std::string::npos) << e;
    // The view shows itself once loaded; its manager decides (here: nobody hides it).
    EXPECT_TRUE(unit->BannerViewObject()->IsVisible());
    // Hiding keeps the loaded view: the Show that follows brings it back without another request.
    unit->Hide();
    EXPECT_FALSE(unit->BannerViewObject()->IsVisible());
    unit->Show("");
    EXPECT_TRUE(unit->BannerViewObject()->IsVisible());
}

TEST_F(AdUnitsTest, ABannerThatFailsToLoadReportsItsError) {
    Change([](AdNetworkSettings& s) { s.fillRate = 0; });
    auto unit = std::make_shared<Banner>(0, "rushlane-banner-1", false, nullptr, AdSize::Banner, AdPosition::Top);
    LogCapture log;
    unit->RequestAd(Record());
    Run(1.1);
    EXPECT_EQ(states.back(), AdState::OnAdFailedToLoad);
    EXPECT_TRUE(log.Contains("AD: Banner AdFailedToLoad with message: Code: 3, Message: No ad to show., Domain: com.rushlane.adsId:0"));
    // The parts are the id, the error code and the message put through EventString. "No ad to
    // show." has 14 characters, under the limit, so it is only rewritten and not cut.
    EXPECT_EQ(EventCount("AD_B_FL_Id_0_3_No_ad_to_show_"), 1);
}

TEST_F(AdUnitsTest, AFailedFirstInterstitialSendsFourEvents) {
    Change([](AdNetworkSettings& s) { s.fillRate = 0; });
    auto unit = Make<Interstitial>(0, "rushlane-interstitial-1");
    LogCapture log;
    unit->RequestAd(Record());
    // Drops the events of the request itself, so the exact list below holds the failure's alone.
    ClearEvents();
    Run(1.1);
    // Each event adds one part to the one before: the id, then the error code, then the message.
    EXPECT_EQ(Events(), (std::vector<std::string>{"AD_I_FL", "AD_I_FL_Id_0", "AD_I_FL_Id_0_3", "AD_I_FL_Id_0_3_No_ad_to_show_"}));
    EXPECT_TRUE(log.Contains("AD: Interstitial AdFailedToLoad with message: Code: 3, Message: No ad to show., Domain: "
                             "com.rushlane.ads Id:0"));
    EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : "));
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdFailedToLoad);
    // Complete means answered, not loaded: a failure ends the request too.
    EXPECT_TRUE(unit->IsRequestAdComplete());
}

TEST_F(AdUnitsTest, AnAnswerAfterTheTimeOutIsStillTaken) {
    // Longer than the 90-second time-out, so the unit gives up first and the answer arrives later.
    Change([](AdNetworkSettings& s) { s.latency = 100; });
    auto unit = Make<Reward>(0, "rushlane-rewarded-1");
    LogCapture log;
    unit->RequestAd(Record());
    Run(90.1);
    EXPECT_EQ(states, (std::vector<AdState>{AdState::OnAdLoading, AdState::OnAdTimeOutLoad}));
    EXPECT_TRUE(log.Contains("AD: Request Time Out, ADType: Reward"));
    EXPECT_EQ(EventCount("AD_Reward_RequestAdTimeOut_Id_0_None"), 1);
    // The time-out is not a final state: the late answer below replaces it.
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdTimeOutLoad);
    // Brings the time since the request to 100.1 seconds, just past the latency of 100.
    Run(10);
    EXPECT_EQ(states.back(), AdState::OnAdLoaded);
    EXPECT_EQ(unit->AdLoadState(), AdState::OnAdLoaded);
    EXPECT_TRUE(unit->IsLoaded());
}

TEST_F(AdUnitsTest, AnAnswerBeforeTheTimeOutEndsIt) {
    auto unit = Make<Interstitial>(0, "rushlane-interstitial-1");
    unit->RequestAd(Record());
    // Runs past 90 seconds on purpose: a time-out left pending after the early answer would fire
    // within this stretch and add a step.
    Run(95);
    EXPECT_EQ(states, (std::vector<AdState>{AdState::OnAdLoading, AdState::OnAdLoaded}));
    EXPECT_EQ(EventCount("AD_Itt_RequestAdTimeOut"), 0);
}

// After a failed show: does the unit still hold its object and count as loaded?
struct ShowFailureCase {
    ADType format;
    // Expected from both loaded checks, and it also decides whether a second show puts an ad on
    // screen.
    bool kept;
};

class ShowFailureTest : public AdUnitsTest, public ::testing::WithParamInterface<ShowFailureCase> {
protected:
    // Returns the common base, so one test body serves all three formats; app-open is the default
    // branch.
    std::shared_ptr<AdBase> MakeUnit() {
        switch (GetParam().format) {
            case ADType::Itt: return Make<Interstitial>(0, "rushlane-interstitial-1");
            case ADType::Reward: return Make<Reward>(0, "rushlane-rewarded-1");
            default: return Make<AppOpen>(0, "rushlane-test-appopen");
        }
    }
};

TEST_P(ShowFailureTest, OnlyAnAppOpenAdIsKeptAfterAShowFailure) {
    // Loading still works; with a rate of 1 every show fails.
    Change([](AdNetworkSettings& s) { s.showFailRate = 1; });
    auto unit = MakeUnit();
    unit->RequestAd(Record());
    Run(1.1);
    unit->Show("");
    Run(0.1);
    EXPECT_EQ(states.back(), AdState::OnAdFailedShow);
    EXPECT_EQ(unit->AdState(), AdState::OnAdFailedShow);
    EXPECT_EQ(unit->IsLoaded(), GetParam().kept);
    EXPECT_EQ(unit->IsLoadedFromAdInstance(), GetParam().kept);

    // Shows succeed again from here. Otherwise an empty screen below could come from another
    // failure rather than from a unit that had dropped its ad.
    Change([](AdNetworkSettings&) {});
    unit->Show("");
    Run(0.1);
    EXPECT_EQ(AdScreen::OpenCount(), GetParam().kept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, ShowFailureTest,
                         ::testing::Values(ShowFailureCase{ADType::Itt, false}, ShowFailureCase{ADType::Reward, false},
                                           ShowFailureCase{ADType::OpenAd, true}));

TEST_F(AdUnitsTest, AShowWithNothingLoadedReportsTheShowButShowsNothing) {
    auto unit = Make<Interstitial>(0, "rushlane-interstitial-1");
    LogCapture log;
    unit->RequestAd(Record());
    // Called in the same frame as the request, before the network can have answered.
    unit->Show("p");
    Run(0.1);
    EXPECT_TRUE(log.Contains("AD: Itt Show, Id:0"));
    EXPECT_EQ(EventCount("AD_Itt_Show_Id_0_p"), 1);
    // The early show adds no step, not even a failed one, so a caller waiting for a step after
    // Show would hear nothing from it.
    EXPECT_EQ(states, std::vector<AdState>{AdState::OnAdLoading});
    EXPECT_EQ(AdScreen::OpenCount(), 0);
}

TEST_F(AdUnitsTest, ARetiredInterstitialIsReleasedFiveSecondsAfterTheNextRequest) {
    auto unit = Make<Interstitial>(0, "rushlane-interstitial-1");
    unit->RequestAd(Record());
    Run(1.1);
    // A second owner keeps the object alive after the unit lets go, so its destruction can still
    // be observed.
    std::shared_ptr<FullScreenAd> first = unit->InterstitialAdObject()->shared_from_this();
    unit->RequestAd(Record());
    // The unit drops the object as soon as the next request starts; only the destruction waits.
    EXPECT_EQ(unit->InterstitialAdObject(), nullptr);
    // The two runs bracket the delay: 4.8 seconds is just short of five, and 5.2 in total is just
    // past it.
    Run(4.8);
    EXPECT_FALSE(first->IsDestroyed());
    Run(0.4);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(first.use_count(), 1);   // let go of
}

TEST_F(AdUnitsTest, AnAppOpenAdRetiresItsObjectWhenItOpensAndWritesNoLoadedLine) {
    auto unit = Make<AppOpen>(0, "rushlane-test-appopen");
    LogCapture log;
    unit->RequestAd(Record());
    Run(1.1);
    EXPECT_FALSE(log.Contains("AD: OpenAd AdLoaded"));
    EXPECT_TRUE(log.Contains("App Open ad loaded. Please background the app and return."));
    EXPECT_EQ(EventCount("AD_OpenAd_OnAdLoaded_Id_0_None"), 1);
    // The ad arrived about 0.1 seconds ago, 1.1 seconds after the request, and its life is counted
    // from that moment, not from the request. The tolerance absorbs the length of a frame.
    EXPECT_NEAR(unit->AppOpenExpireTime(), Now() - 0.1 + AppOpen::APPOPEN_TIMEOUT, 0.2);
    unit->Show("");
    Run(0.1);
    EXPECT_TRUE(log.Contains("AD: OpenAd AdOpening, Id:0"));
    // Let go of while the ad is still on screen, yet the closing step below must still reach the
    // unit.
    EXPECT_EQ(unit->AppOpenAdObject(), nullptr);
    Run(5);
    EXPECT_EQ(states.back(), AdState::OnAdClosed);
    EXPECT_TRUE(log.Contains("AD: OpenAd AdClosed, Id:0"));
}

TEST_F(AdUnitsTest, AnAppOpenAdLoadedFourHoursAgoIsNotShownAndIsReplaced) {
    Config().IsTest(true);
    Quiet();
    AdMgr* ads = StartReady();
    AppOpenManager* open = ads->AppOpenManager();
    open->RequestAd();
    Run(1.1);
    // The manager's list holds base units, so the cast is needed to reach IsExpired. The pointer
    // is only borrowed; the manager keeps this same unit and loads it again below.
    auto* unit = dynamic_cast<AppOpen*>(open->AdList().at(0).get());
    ASSERT_TRUE(unit->IsLoaded());
    // The whole wait passes in one frame, given in nanoseconds, and ends one second beyond the
    // limit.
    Engine::Get().Frame(static_cast<int64_t>((AppOpen::APPOPEN_TIMEOUT + 1) * 1e9));   // four hours later
    EXPECT_TRUE(unit->IsExpired());
    EXPECT_FALSE(unit->IsLoaded());
    // Counted before the show, so that only the request it triggers makes the difference.
    int requests = EventCount("AD_OpenAd_RequestAd");
    open->ShowOpenAd("");
    Run(0.1);
    EXPECT_EQ(AdScreen::OpenCount(), 0);
    EXPECT_EQ(EventCount("AD_OpenAd_RequestAd"), requests + 1);   // the show asked for a fresh one
    Run(1.1);
    // The same unit is loaded once more, and its expiry has moved on with the new ad.
    EXPECT_TRUE(unit->IsLoaded());
    EXPECT_FALSE(unit->IsExpired());
    open->ShowOpenAd("");
    // Checked without running a frame: with a fresh ad the show opens within the call.
    EXPECT_EQ(AdScreen::OpenCount(), 1);
}

}  // namespace
