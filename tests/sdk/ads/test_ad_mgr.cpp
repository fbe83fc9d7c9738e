// Start-up of the advertisement manager: managers and timers, the consent step with its
// 2-second time-out, the SDK's initialisation with its 60-second time-out, the first load,
// the stored flags, removal of advertisements and the reward timer.
#include <gtest/gtest.h>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/ads/Banner.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/consent/TermsOfServiceDialog.h"
#include "sdk/core/SdkLoading.h"
#include "platform/core/Engine.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/SlidingToggle.h"
#include "tests/sdk/ads/AdsTest.h"

namespace {

// Uses the AdsTest set-up as it is. Quiet() is not called for every test here as it is for the
// format managers, so the tests that want it call it themselves before starting the manager.
class AdMgrTest : public AdsTest {};

// Checks the state straight after start-up, before a single frame has run: managers, units and
// timers exist, but no manager is initialised yet. The test configuration is chosen first because
// the units are made from it during the start.
TEST_F(AdMgrTest, InitMakesEveryManagerAndItsTimersBeforeAnythingIsRequested) {
    Config().IsTest(true);   // every format has a test unit
    LogCapture log;
    AdMgr* ads = StartAds();
    ASSERT_NE(ads->BannerManager(), nullptr);
    ASSERT_NE(ads->BannerManager_2(), nullptr);
    ASSERT_NE(ads->InterstitialManager(), nullptr);
    ASSERT_NE(ads->RewardManager(), nullptr);
    ASSERT_NE(ads->AppOpenManager(), nullptr);
    EXPECT_EQ(ads->gameObject()->name, "AdMgr");
    EXPECT_TRUE(ads->gameObject()->persistent());
    EXPECT_EQ(Events().at(0), "InitSDK_InitADMgr");

    // The order matters: the manager, then the units format by format, then the three timers. The
    // banner line stands twice because the two banner managers share one test unit.
    std::vector<std::string> expected{"AD: Init",
                                      "AD: Create Ad Manager, isNpa: False",
                                      "AD: Banner, AdId:0, AdUnitId: rushlane-test-banner",
                                      "AD: Banner, AdId:0, AdUnitId: rushlane-test-banner",
                                      "AD: Interstitial, AdId:0, AdUnitId: rushlane-test-interstitial",
                                      "AD: Reward, AdId:0, AdUnitId: rushlane-test-rewarded",
                                      "AD: OpenAd, AdId:0, AdUnitId: rushlane-test-appopen",
                                      "AD: Start Interstitial Time Load Ad",
                                      "AD: Start OpenAd Time Load Ad",
                                      "AD: Start Reward Time Load Ad"};
    std::vector<std::string> lines;
    for (auto& l : log.lines) lines.push_back(l.message);
    // Guards the range built below, which would run past the end of the vector if fewer lines had
    // been logged. Only the opening lines are compared, so further lines may follow them.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    // The list type is written out because the accessors return pointers to different manager
    // classes, from which a bare braced list could not deduce a common type.
    for (AdManagerBase* m : std::initializer_list<AdManagerBase*>{ads->BannerManager(), ads->InterstitialManager(),
                                                                   ads->RewardManager(), ads->AppOpenManager()}) {
        EXPECT_FALSE(m->IsInited());
        EXPECT_EQ(m->AdList().size(), 1u);
    }
    EXPECT_EQ(ads->InterstitialManager()->AdList()[0]->Id(), 0);
    EXPECT_EQ(ads->AppOpenManager()->AdList()[0]->ADType(), QbSDK::Ad::ADType::OpenAd);
    // The app-open manager itself counts as an interstitial one, while the unit it holds is of
    // type OpenAd. Code that tells the formats apart by the manager's type sees Itt for both.
    EXPECT_EQ(ads->AppOpenManager()->ADType(), QbSDK::Ad::ADType::Itt);
}

// Without the test switch the units come from the game's own settings. A format with no unit still
// gets its manager, with an empty list, so callers can use the accessors without a check for null.
TEST_F(AdMgrTest, ThisGamesReleaseConfigurationHasNoAppOpenOrSecondBannerUnit) {
    AdMgr* ads = StartAds();
    EXPECT_TRUE(ads->AppOpenManager()->AdList().empty());
    EXPECT_TRUE(ads->BannerManager_2()->AdList().empty());
    EXPECT_EQ(ads->BannerManager()->AdList().at(0)->AdUnitId(), "rushlane-banner-1");
    auto* banner = dynamic_cast<QbSDK::Ad::Banner*>(ads->BannerManager()->AdList().at(0).get());
    ASSERT_NE(banner, nullptr);
}

// With the area question already answered, the SDK's initialisation starts during the call, but
// the managers are ready only when the network reports back: not yet at 0.4 seconds, done by 0.6.
// Loading then starts once for all formats together.
TEST_F(AdMgrTest, AnsweredAreaQuestionInitialisesAtOnceAndLoadsEveryFormatOneFrameLater) {
    Config().IsTest(true);
    LogCapture log;
    AdMgr* ads = StartAds();
    EXPECT_FALSE(log.Contains("AD: Request GDRP"));
    EXPECT_TRUE(ads->IsInitMobileAds());
    EXPECT_EQ(SdkGDPRConsentDialog::AutoAnswer(), ConsentAutoAnswer::None);
    EXPECT_EQ(FindObjectOfType<SdkGDPRConsentDialog>(true), nullptr);

    Run(0.4);
    EXPECT_FALSE(ads->RewardManager()->IsInited());
    Run(0.2);   // the network's 0.5 s start-up has completed
    EXPECT_TRUE(log.Contains("AD: Initialize Complete"));
    EXPECT_EQ(EventCount("InitSDK_InitADMgr_Success"), 1);
    EXPECT_TRUE(ads->RewardManager()->IsInited());
    EXPECT_TRUE(ads->BannerManager_2()->IsInited());
    EXPECT_EQ(log.Count("AD: Load Ads"), 1);
    EXPECT_EQ(EventCount("AD_LoadAds"), 1);
    // The requests went out the frame after the load began.
    for (const char* name : {"AD_Banner_RequestAd", "AD_Itt_RequestAd", "AD_Reward_RequestAd", "AD_OpenAd_RequestAd"})
        EXPECT_GE(EventCount(name), 1) << name;
    // Both banner managers count under the same event name, so one request from each gives 2.
    EXPECT_EQ(EventCount("AD_Banner_RequestAd"), 2);   // both banner formats
}

// On a first start the dialog and the two-second time-out run side by side. Nobody answers, so the
// time-out starts the SDK. The answer that comes later must be stored and passed on to units that
// already exist, without a second initialisation or load.
TEST_F(AdMgrTest, FirstStartAsksTheAreaQuestionAndShowsTheConsentDialogWhileTheTimeOutRuns) {
    LogCapture log;
    AdMgr* ads = StartAds(true);
    EXPECT_TRUE(log.Contains("AD: Request GDRP"));
    EXPECT_TRUE(log.Contains("AD: Is user possibly located in the EEA: True"));
    // Two flags are stored: one that the area question has been settled, and one with its answer.
    // The first is what lets a later start skip the question even if the answer was no.
    EXPECT_EQ(PlayerPrefs::GetInt(AdMgr::SureEU, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(AdMgr::EU, 0), 1);
    EXPECT_TRUE(ads->IsEU());
    EXPECT_EQ(EventCount("AD_LocateGDPR_True"), 1);
    auto* dialog = FindObjectOfType<SdkGDPRConsentDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(ads->IsInitMobileAds());

    Run(2.1);   // nobody answers: the consent time-out starts the SDK with the stored consent
    EXPECT_EQ(log.Count("AD: Init MobileAds Time Out"), 1);
    EXPECT_TRUE(ads->IsInitMobileAds());
    Run(1);
    EXPECT_TRUE(ads->InterstitialManager()->IsInited());

    // A late answer only switches the requests to non-personalised.
    dialog->m_SlidingToggle->SetIsOnWithoutNotify(false);
    dialog->Close();
    EXPECT_TRUE(log.Contains("AD: GDRP Accpet Personalized Ads :False"));
    EXPECT_EQ(EventCount("AD_IsEUAccpetPAds_False"), 1);
    EXPECT_TRUE(log.Contains("AD: Set Npa: True"));
    // The default of 1 is the opposite of the value expected, so a key that was never written
    // fails the check and cannot pass for a refusal.
    EXPECT_EQ(PlayerPrefs::GetInt(AdMgr::EU_AcceptPersonalizedAds, 1), 0);
    for (auto& unit : ads->InterstitialManager()->AdList()) EXPECT_TRUE(unit->IsNpa());
    Run(1);
    EXPECT_EQ(log.Count("AD: Initialize Complete"), 1);
    EXPECT_EQ(log.Count("AD: Load Ads"), 1);
}

// The automatic answer is set before the start because the dialog uses it while opening, so the
// SDK is already starting when the call returns. Running 3 seconds goes past the two-second
// time-out, which would have logged its line if it were still pending.
TEST_F(AdMgrTest, AnAnswerBeforeTheTimeOutStartsTheSdkAndStopsTheTimeOut) {
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::Accept);
    LogCapture log;
    AdMgr* ads = StartAds(true);
    EXPECT_TRUE(log.Contains("AD: GDRP Accpet Personalized Ads :True"));
    EXPECT_TRUE(ads->IsInitMobileAds());
    EXPECT_TRUE(ads->IsEUAccpetPersonalizedAds());
    Run(3);
    EXPECT_FALSE(log.Contains("AD: Init MobileAds Time Out"));
    EXPECT_EQ(SdkGDPRConsentDialog::m_IsAdsPersonalization(), true);
}

// Plays two launches in a row. The first declines personalised ads; the second must take that from
// the stored flags, create its units as non-personalised and open no dialog.
TEST_F(AdMgrTest, ALaterStartSkipsTheQuestionAndKeepsTheStoredConsent) {
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::Decline);
    StartAds(true);
    // Engine and network are reset but the stored preferences are left alone, which is what makes
    // this a second launch and not a fresh install. The network settings are applied after the
    // network's reset, so that the reset cannot undo them.
    Engine::Get().Reset();
    SimulatedAdNetwork::Reset();
    Network(BaseNetwork());
    ClearEvents();

    LogCapture log;
    AdMgr* ads = AdMgr::Instance();
    ads->Init(SDKConfig::Instance());
    EXPECT_FALSE(log.Contains("AD: Request GDRP"));
    EXPECT_TRUE(log.Contains("AD: Create Ad Manager, isNpa: True"));
    EXPECT_EQ(FindObjectOfType<SdkGDPRConsentDialog>(), nullptr);
    EXPECT_TRUE(ads->IsInitMobileAds());
    for (auto& unit : ads->RewardManager()->AdList()) EXPECT_TRUE(unit->IsNpa());
}

// The network needs 100 seconds to start, so the time-out comes first: nothing at 59.5 seconds,
// given up by 60.5. Giving up means going on: the managers count as initialised and the first load
// runs anyway.
TEST_F(AdMgrTest, AnSdkThatNeverCompletesIsGivenUpOnAfterSixtySeconds) {
    AdNetworkSettings slow = BaseNetwork();
    slow.initDelay = 100;
    Network(slow);
    LogCapture log;
    AdMgr* ads = StartAds();
    Run(59.5);
    EXPECT_FALSE(ads->BannerManager()->IsInited());
    Run(1);
    EXPECT_EQ(log.Count("AD: Initialize Time Out"), 1);
    EXPECT_EQ(EventCount("InitSDK_InitADMgr_TimeOut"), 1);
    EXPECT_TRUE(ads->BannerManager()->IsInited());
    EXPECT_EQ(log.Count("AD: Load Ads"), 1);
    // Takes the clock to about 100.5 seconds, just past the delayed completion. It is still logged
    // and counted as a success, while the load count must stay at 1.
    Run(40);   // the late completion reports itself but loads nothing a second time
    EXPECT_EQ(log.Count("AD: Initialize Complete"), 1);
    EXPECT_EQ(EventCount("InitSDK_InitADMgr_Success"), 1);
    EXPECT_EQ(log.Count("AD: Load Ads"), 1);
}

// Inspects the manager between its creation and the network's answer. A request made then is
// refused with its own log line and events, and no request event is sent.
TEST_F(AdMgrTest, RequestsBeforeTheSdkIsReadyAreRefused) {
    Quiet();
    LogCapture log;
    AdMgr* ads = StartAds();
    ads->BannerManager()->RequestAd();
    EXPECT_TRUE(log.Contains("AD: RequestAd Ad Is Not Inited , ADType: Banner"));
    EXPECT_EQ(EventCount("AD_Banner_Shd_RequestAd_AdNoInited"), 1);
    EXPECT_EQ(EventCount("AD_Banner_Shd_RequestAd_AdNoInited_None"), 1);
    EXPECT_EQ(EventCount("AD_Banner_RequestAd"), 0);
    // Refused requests do not start the cool-down.
    EXPECT_EQ(ads->BannerManager()->LastRequestAdTime(), AdManagerBase::kLowest);
}

// Removal covers banners, interstitials and app-open ads but not rewarded ones, which the player
// chooses to watch. It takes effect at once in the running managers and is stored for later
// launches.
TEST_F(AdMgrTest, RemovedAdvertisementsStayRemovedAndLeaveRewardedAdsAvailable) {
    AdMgr* ads = StartReady();
    LogCapture log;
    ads->SetRemoveAds();
    EXPECT_EQ(PlayerPrefs::GetInt(AdMgr::RemoveAdsStr, 0), 1);
    EXPECT_EQ(EventCount("AD_IsRemoveAds"), 1);
    EXPECT_TRUE(log.Contains("AD: IsRemoveAds:True"));
    EXPECT_TRUE(ads->BannerManager()->IsRemoveAds());
    EXPECT_TRUE(ads->AppOpenManager()->IsRemoveAds());
    EXPECT_FALSE(ads->RewardManager()->IsRemoveAds());

    ads->BannerManager()->ShowBanner("", true);
    EXPECT_EQ(EventCount("AD_Banner_Show_IsRemoveAds"), 1);
    EXPECT_EQ(ads->BannerManager()->CurShowedAd(), nullptr);

    int next = 0;
    // Callers still rely on the continue callback after removal. It must run within the call and
    // the overlay must not stay up, or the game would hang at this point.
    ads->InterstitialManager()->ShowInterstitial("", [&] { ++next; }, nullptr, true, 1);
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(SdkLoading::IsHide());

    int rewards = 0;
    ads->RewardManager()->ShowReward([&] { ++rewards; }, "", nullptr, true, "tips");
    Run(20);
    EXPECT_EQ(rewards, 1);

    // The next launch starts removed: no timers for the removed formats.
    Engine::Get().Reset();
    SimulatedAdNetwork::Reset();
    Network(BaseNetwork());
    LogCapture next_log;
    AdMgr* again = AdMgr::Instance();
    again->Init(SDKConfig::Instance());
    EXPECT_TRUE(next_log.Contains("AD: IsRemoveAds:True"));
    EXPECT_FALSE(next_log.Contains("AD: Start Interstitial Time Load Ad"));
    EXPECT_FALSE(next_log.Contains("AD: Start OpenAd Time Load Ad"));
    EXPECT_TRUE(next_log.Contains("AD: Start Reward Time Load Ad"));
    EXPECT_TRUE(again->InterstitialManager()->IsRemoveAds());
}

// The timer ticks every 20 seconds, but a tick requests only once application time has passed the
// next threshold, first 30 and then 60 seconds. The tick at 20 therefore sends nothing, 40 passes
// the first, 60 the second, and 80 is measured against 30 again, which gives 0, 1, 2 and 3
// requests.
TEST_F(AdMgrTest, TheRewardTimerWaitsForThirtySecondsOfApplicationTimeThenRequestsAtEveryFreeTick) {
    Quiet();
    Config().Reward_LoadAd_Time(20);
    AdNetworkSettings empty = BaseNetwork();
    empty.fillRate = 0;   // every request fails at once, so each tick finds nothing loading
    empty.latency = 0.1f;
    Network(empty);
    Run(0.1);   // the manager starts a moment after launch
    LogCapture log;
    StartReady();
    // Takes a point on the application clock, not a duration, so the time StartReady() used does
    // not shift the checkpoints. It must be called with rising times. The count it returns is the
    // total since the log was opened.
    auto requestsAt = [&](double seconds) {
        Run(seconds - Now());
        return log.Count("AD: TimeLoadAd Load Ad, AdType: Reward");
    };
    EXPECT_EQ(requestsAt(20.5), 0);   // first tick at 20 s: not yet 30 s of application time
    EXPECT_EQ(log.Count("AD: TimeLoadAd AdType: Reward"), 1);
    EXPECT_EQ(requestsAt(40.5), 1);   // past 30 s
    EXPECT_EQ(requestsAt(60.5), 2);   // past 60 s
    EXPECT_EQ(requestsAt(80.5), 3);   // the thresholds went round: past 30 s again
    EXPECT_EQ(EventCount("AD_Reward_RequestAd"), 3);
}

// The rewarded timer keeps its index in AdMgr itself, whereas the interstitial one keeps it in its
// format manager.
TEST_F(AdMgrTest, TheRewardTimerStartsOverWhenItFindsARewardedAdLoaded) {
    Quiet();
    Config().Reward_LoadAd_Time(20);
    AdMgr* ads = StartReady();
    Run(41.5 - Now());   // the 40 s tick requested; the ad loaded a second later
    ASSERT_TRUE(ads->RewardManager()->IsLoaded());
    // Two ticks have passed by now, at 20 and 40 seconds, and the index is 1: a tick that is still
    // waiting for the threshold does not advance it.
    EXPECT_EQ(ads->LoadTimeIndex(), 1);
    LogCapture log;
    // Covers the tick at 60 seconds, which finds the ad loaded, sends no request and sets the
    // index back.
    Run(20);
    EXPECT_TRUE(log.Contains("AD: TimeLoadAd Loaded Ad, AdType: Reward"));
    EXPECT_EQ(ads->LoadTimeIndex(), 0);
}

// The three seconds let the consent time-out and the network's start-up finish first. Closing the
// terms dialog then leads back into the consent step, which must neither ask again nor initialise
// the SDK a second time.
TEST_F(AdMgrTest, TheTermsDialogShowsTheConfiguredLinksAndAsksAgainOnceClosed) {
    AdMgr* ads = StartAds(true);
    Run(3);
    ads->ShowTermsService();
    auto* terms = FindObjectOfType<TermsOfServiceDialog>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->m_TermsOfService->url(), Config().ServiceLink());
    EXPECT_EQ(terms->m_PrivacyPolicy->url(), Config().Url_Privacy());
    // Opened after the start-up has finished, because the time-out and completion lines of that
    // phase would otherwise be found by the checks for their absence.
    LogCapture log;
    terms->Close();
    EXPECT_TRUE(TermsOfServiceDialog::IsTermsOfServiceAccepted());
    EXPECT_FALSE(log.Contains("AD: Init MobileAds Time Out"));
    Run(0.1);   // on the main thread, at the next frame: the area is known now, so no question
    EXPECT_FALSE(log.Contains("AD: Request GDRP"));
    EXPECT_EQ(log.Count("AD: Initialize Complete"), 0);
}

// The dialog can also be opened at any time with a callback for the answer. Closing it with the
// toggle untouched counts as consent, and the callback receives exactly one answer.
TEST_F(AdMgrTest, TheConsentDialogOnDemandListsThePartnersAndTheGamesPrivacyPages) {
    AdMgr* ads = StartReady();
    std::vector<bool> answers;
    LogCapture log;
    ads->ShowGDPRConsentDialogAndWait([&](bool a) { answers.push_back(a); });
    auto* dialog = FindObjectOfType<SdkGDPRConsentDialog>();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> links;
    for (Transform* row : dialog->m_PrivacyPolicies->children())
        links.push_back(row->gameObject()->GetComponent<LinkText>()->url());
    // The size is asserted first because the next line reads the third entry. The game's own
    // privacy page comes last, after the partners.
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[2], Config().Url_Privacy());
    dialog->Close();
    EXPECT_EQ(answers, std::vector<bool>{true});
    bool errorLine = false;
    // The answer is also written to the log at error level, so the check looks at the type of the
    // line as well as its text.
    for (auto& l : log.lines) errorLine |= l.type == LogType::Error && l.message.find("True") != std::string::npos;
    EXPECT_TRUE(errorLine);
}

}  // namespace
