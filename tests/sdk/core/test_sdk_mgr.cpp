/*
 * Drives SDKMgr through start-up and its public operations, with recording fakes in place of the
 * advertisement and cross-promotion managers. The fakes reach the SDK through the static Provider
 * hooks of AdMgrLink and SelfAdsLink, so a test that wants them calls WithLaterParts before Start.
 * Calls then flow from SDKMgr into the fakes, which keep the arguments and callbacks, and a test
 * fires a kept callback itself to play the part of the ad. What happened, and in which order, is
 * read back from Analytics::EventList, the log, the preferences and the shared order list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/GameAnalyticsSdk.h"
#include "platform/services/GameAnalyticsStarter.h"
#include "platform/services/SocialSdk.h"
#include "platform/services/SocialStarter.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FireBaseMgr.h"
#include "sdk/core/ISDK.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/SDKMgr.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
using Names = std::vector<std::string>;
using UnitState = QbSDK::Ad::AdState;

// Each call becomes one string, so a single comparison covers arguments and order; noFill adds "
// self", as in "ShowBanner menu self". The test sets current by hand. HideCurShowedAd and
// ShowCurShowedAd only count and leave current alone, so hiding the banner does not make it look
// gone.
struct FakeBanner : BannerManagerLink {
    bool current = false;
    int hides = 0, shows = 0;
    Names calls;
    void ShowBanner(const std::string& adPos, bool noFill) override {
        calls.push_back("ShowBanner " + adPos + (noFill ? " self" : ""));
    }
    void HideAd() override { calls.push_back("HideAd"); }
    bool HasCurShowedAd() const override { return current; }
    void HideCurShowedAd() override { ++hides; }
    void ShowCurShowedAd() override { ++shows; }
};

// Keeps both callbacks instead of calling them, which leaves the test to decide when the ad
// changes state and when the game goes on.
struct FakeInterstitial : InterstitialManagerLink {
    std::function<void()> next;
    AdStateAction states;
    Names calls;
    void ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction, AdStateAction adStateAction,
                          bool noFill, float cd) override {
        // The cast keeps the float out of the text: a cd of 1.0f gives "ShowInterstitial over self
        // 1", not "1.000000".
        calls.push_back("ShowInterstitial " + adPos + (noFill ? " self " : " ") + std::to_string(static_cast<int>(cd)));
        next = std::move(showNextAction);
        states = std::move(adStateAction);
    }
};

struct FakeReward : RewardManagerLink {
    std::function<void()> reward;
    Names calls;
    void ShowReward(std::function<void()> rewardAction, const std::optional<std::string>& adPos, AdStateAction states,
                    bool noFill, const std::optional<std::string>& tips) override {
        calls.push_back("ShowReward " + adPos.value_or("<none>") + (noFill ? " self " : " ") + tips.value_or("<none>"));
        reward = std::move(rewardAction);
        if (states) states(UnitState::OnAdOpening);   // the facade's reward state callback ignores states
    }
};

struct FakeAppOpen : AppOpenManagerLink {
    Names calls;
    void ShowOpenAd(const std::string& adPos) override { calls.push_back("ShowOpenAd " + adPos); }
};

class FakeAdMgr : public AdMgrLink {
public:
    FakeBanner banner, banner2;
    FakeInterstitial interstitial;
    FakeReward reward;
    FakeAppOpen appOpen;
    int inits = 0;
    std::shared_ptr<SDKConfig> config;
    Names idsAtInit;
    Names eventsAtInit;
    bool isEU = false;
    std::vector<bool> accepted, npa;
    std::function<void(bool)> consent;

    void Init(std::shared_ptr<SDKConfig> sdkConfig) override {
        ++inits;
        config = sdkConfig;
        // The identifiers and the event list are copied at the moment of the call because both may
        // change later. The copies prove what was already settled when the advertisement manager
        // was started.
        for (auto id : {config->BannerID1(), config->InterstitialAdID1(), config->RewardedAdID1(), config->OpenAdID1()})
            idsAtInit.push_back(id.value_or("<none>"));
        eventsAtInit = Analytics::EventList;
    }
    // Managers stay null until Init has run, so a facade call made too early cannot be recorded as
    // if it had worked.
    BannerManagerLink* BannerManager() override { return inits ? &banner : nullptr; }
    BannerManagerLink* BannerManager_2() override { return inits ? &banner2 : nullptr; }
    InterstitialManagerLink* InterstitialManager() override { return inits ? &interstitial : nullptr; }
    RewardManagerLink* RewardManager() override { return inits ? &reward : nullptr; }
    AppOpenManagerLink* AppOpenManager() override { return inits ? &appOpen : nullptr; }
    // An empty consent function therefore means that the dialog was not asked for, which the
    // consent test checks before answering.
    void ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction) override { consent = std::move(gdprAction); }
    bool IsEU() override { return isEU; }
    void IsEUAccpetPersonalizedAds(bool value) override { accepted.push_back(value); }
    void SetNpa(bool isNpa) override { npa.push_back(isNpa); }
};

class FakeSelfAds : public SelfAdsLink {
public:
    std::vector<std::optional<std::string>> received;
    // Points at the fixture's list, which RecordingSdk also writes to, so the order of the two
    // receivers can be compared. It may stay null here.
    Names* order = nullptr;
    void HandleRemoteSelfGamesConfig(const std::optional<std::string>& text) override {
        received.push_back(text);
        if (order) order->push_back("HandleRemoteSelfGamesConfig");
    }
};

// Unlike FakeSelfAds, this writes through order without a null check, so order has to be set
// before a fetch can succeed; the fixture's SetUp does that.
struct RecordingSdk : ISDK {
    Names* order = nullptr;
    void FetchRemoteConfigSuccess(FireBaseRemoteConfig&) override { order->push_back("FetchRemoteConfigSuccess"); }
};

// Holds the order list that both recorders write to. The ads and selfAds pointers refer to
// components on engine objects, so they are good only until the engine is reset.
class SDKMgrTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        sdk = std::make_shared<RecordingSdk>();
        sdk->order = &order;
    }
    // Brings the advertisement and cross-promotion managers into the build.
    void WithLaterParts() {
        ads = GameObject::Create("AdMgr")->AddComponent<FakeAdMgr>();
        selfAds = GameObject::Create("SelfAdsMgr")->AddComponent<FakeSelfAds>();
        selfAds->order = &order;
        // The lambdas read the members when they are called, so they follow a later change of ads
        // or selfAds. They capture the fixture itself, and SdkTest::SetUp clears both providers
        // before the next test body runs.
        AdMgrLink::Provider = [this]() -> AdMgrLink* { return ads; };
        SelfAdsLink::Provider = [this]() -> SelfAdsLink* { return selfAds; };
    }
    void Start() { SDKMgr::Instance()->InitSDK(sdk, SDKConfig::Instance()); }
    // A new launch of the game: new objects, managers and held names over the same install.
    void Relaunch() {
        // The preferences and the data folder are left as they were, which is what makes this a
        // relaunch and not a fresh install. The pointers and providers are cleared because they
        // belong to the old objects; a test that wants the fakes again has to call WithLaterParts
        // once more.
        Engine::Get().Reset();
        FireBaseMgr::Reset();
        Analytics::EventList.clear();
        ads = nullptr;
        selfAds = nullptr;
        AdMgrLink::Provider = nullptr;
        SelfAdsLink::Provider = nullptr;
    }
    // Compares whole names, so counting "InitSDK" does not pick up "InitSDK_InitSDKFirst".
    size_t Count(const std::string& name) const {
        return static_cast<size_t>(std::count(Analytics::EventList.begin(), Analytics::EventList.end(), name));
    }

    Names order;
    std::shared_ptr<RecordingSdk> sdk;
    FakeAdMgr* ads = nullptr;
    FakeSelfAds* selfAds = nullptr;
};

TEST_F(SDKMgrTest, AFirstStartReportsItselfOnce) {
    WithLaterParts();
    Start();
    // Has to stop the test on failure, because begin() + 4 below is undefined for a shorter list.
    ASSERT_GE(Analytics::EventList.size(), 4u);
    EXPECT_EQ(Names(Analytics::EventList.begin(), Analytics::EventList.begin() + 4),
              (Names{"InitSDK", "InitSDK_InitSDKFirst", "InitSDK_InitAppConfig", "InitSDK_InitAppConfig_Success"}));
    EXPECT_TRUE(PlayerPrefs::HasKey(SDKMgr::InitSDKFirst));
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(PlayerPrefs::GetInt(SDKMgr::InitSDKFirst, -1), 0);
    EXPECT_FALSE(SDKMgr::Instance()->IsInitSDKFirst());

    // Relaunch empties the event list, so the counts below belong to the second launch alone. The
    // stored key survives in the preferences, which is why the first-start event must not return.
    Relaunch();
    Start();
    EXPECT_EQ(Count("InitSDK"), 1u);
    EXPECT_EQ(Count("InitSDK_InitSDKFirst"), 0u);
}

TEST_F(SDKMgrTest, InitSDKTwiceStartsNothingTheSecondTime) {
    WithLaterParts();
    LogCapture log;
    Start();
    // A snapshot of the total catches an event of whatever name added by the second call, not just
    // a repeated "InitSDK".
    size_t reported = Analytics::EventList.size();
    Start();
    EXPECT_EQ(Analytics::EventList.size(), reported);
    EXPECT_EQ(Count("InitSDK"), 1u);
    EXPECT_EQ(log.Count("InitSDK"), 1);
    EXPECT_EQ(ads->inits, 1);
}

TEST_F(SDKMgrTest, StartUpBringsUpEveryPartInOrder) {
    WithLaterParts();
    Start();
    SDKMgr* mgr = SDKMgr::Instance();
    EXPECT_EQ(Screen::sleepTimeout(), static_cast<int>(SleepTimeout::NeverSleep));
    EXPECT_EQ(mgr->SelfAdsMgr.get(), selfAds);
    EXPECT_EQ(mgr->FireBaseMgr, FireBaseMgr::Instance());
    EXPECT_EQ(mgr->SDKConfig, SDKConfig::Instance());
    EXPECT_NE(mgr->GetComponent<SocialStarter>(), nullptr);
    EXPECT_NE(mgr->GetComponent<GameAnalyticsStarter>(), nullptr);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::activations(), 1);
    EXPECT_TRUE(GameAnalyticsSdk::IsInitialized());
    EXPECT_NE(GameObject::Find("GameAnalytics(Clone)"), nullptr);
    // The advertisement manager comes last, after analytics started.
    EXPECT_EQ(ads->config, SDKConfig::Instance());
    // The last event known when Init was called is the Firebase one, which puts the advertisement
    // manager after it in the start-up order.
    EXPECT_EQ(ads->eventsAtInit.back(), "InitSDK_InitFirebase");
    EXPECT_TRUE(mgr->gameObject()->persistent());
}

TEST_F(SDKMgrTest, TestAdsInTheAppConfigReachTheAdvertisementManagerAsTestIdentifiers) {
    // Written before Start, since the file is read during start-up. The identifiers were copied
    // inside Init, so this also shows that the setting was applied before the advertisement
    // manager came up.
    WriteAppConfig(R"({"IsTestAd": true, "LogEnable": true})");
    WithLaterParts();
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("QbSDK: 正在使用测试广告"));
    EXPECT_EQ(ads->idsAtInit, (Names{"rushlane-test-banner", "rushlane-test-interstitial", "rushlane-test-rewarded",
                                     "rushlane-test-appopen"}));
}

TEST_F(SDKMgrTest, ThePackagedAppConfigUsesReleaseIdentifiers) {
    WithLaterParts();
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("QbSDK: 正在使用正式广告"));
    EXPECT_EQ(ads->idsAtInit, (Names{"rushlane-banner-1", "rushlane-interstitial-1", "rushlane-rewarded-1", "<none>"}));
    EXPECT_TRUE(Debug::logEnabled());
}

TEST_F(SDKMgrTest, LogEnableFalseSwitchesTheLogOff) {
    WriteAppConfig(R"({"IsTestAd": false, "LogEnable": false})");
    Start();
    EXPECT_FALSE(Debug::logEnabled());
    EXPECT_EQ(Count("InitSDK_InitAppConfig_Success"), 1u);
}

TEST_F(SDKMgrTest, AMalformedAppConfigKeepsTheCurrentSettings) {
    // This is valid JSON but lacks LogEnable, and that alone is enough for the config to be
    // reported as null.
    WriteAppConfig(R"({"IsTestAd": true})");
    SDKConfig::Instance()->IsTest(true);
    LogCapture log;
    Start();
    auto warning = std::find_if(log.lines.begin(), log.lines.end(),
                                [](const LogCapture::Line& l) { return l.message == "QbSDK: AppConfig is null"; });
    // Stops the test if the line was not logged, because the iterator is dereferenced next.
    ASSERT_NE(warning, log.lines.end());
    EXPECT_EQ(warning->type, LogType::Warning);
    EXPECT_EQ(Count("InitSDK_InitAppConfig_Failed"), 0u);   // one name of all four words
    // The expected name goes through the same function as long event names do, so the check holds
    // whatever form that function gives it.
    EXPECT_EQ(Count(Analytics::CheckEventNameLength("InitSDK_InitAppConfig_Failed_ConfigFileIsNull")), 1u);
    EXPECT_TRUE(SDKConfig::Instance()->IsTest());
    EXPECT_TRUE(Debug::logEnabled());
}

TEST_F(SDKMgrTest, WithoutTheLaterPartsStartUpGoesOnAndInterstitialCallersContinue) {
    Start();
    SDKMgr* mgr = SDKMgr::Instance();
    EXPECT_EQ(Count("InitSDK_InitFirebase"), 1u);
    int continued = 0;
    // No manager exists to run the continuation later, so the facade has to call it at once;
    // otherwise a game waiting for the ad to end would never go on. The calls after this one only
    // have to return quietly.
    mgr->ShowInterstitial("", [&] { ++continued; }, true, 1);
    EXPECT_EQ(continued, 1);
    mgr->ShowBanner("", true);
    mgr->HideBanner();
    mgr->ShowReward([] {}, "", true, "tips");
    mgr->ShowAppOpen("");
    mgr->ShowGDPRConsentDialogAndWait();
    SDKMgr::ShowPrivacy();
    EXPECT_EQ(opened, Names{"https://rushlane.example.com/privacy"});
}

TEST_F(SDKMgrTest, ARemoteCatalogueReachesTheCrossPromotionManager) {
    // The file has to be in place before Start, which sets the fetch going. The answer arrives
    // over later frames, so the test pumps until it is there.
    WriteDataFile("remote_config.json", R"({"SelfGamesConfig": "<GamesConfig Version=\"3\"/>"})");
    WithLaterParts();
    LogCapture log;
    Start();
    ASSERT_TRUE(Pump([&] { return !selfAds->received.empty(); }));
    EXPECT_EQ(selfAds->received, (std::vector<std::optional<std::string>>{"<GamesConfig Version=\"3\"/>"}));
    // The SDK's own hook hears of the fetch first, and the catalogue is handed on after it.
    EXPECT_EQ(order, (Names{"FetchRemoteConfigSuccess", "HandleRemoteSelfGamesConfig"}));
    EXPECT_TRUE(log.Contains("Firebase: RemoteSelfGamesConfig:<GamesConfig Version=\"3\"/>"));
}

TEST_F(SDKMgrTest, ARemoteSourceWithoutTheCatalogueOffersNone) {
    WriteDataFile("remote_config.json", R"({"Other": "x"})");
    WithLaterParts();
    Start();
    ASSERT_TRUE(Pump([&] { return !selfAds->received.empty(); }));
    // A fetch that succeeds without the key is still passed on, as one nullopt. That differs from
    // a failed fetch, after which received stays empty.
    EXPECT_EQ(selfAds->received, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(SDKMgrTest, AFailedFetchReachesNobody) {
    WithLaterParts();   // no remote source file
    LogCapture log;
    Start();
    // A failed fetch calls no receiver, so the log line is the only sign to wait for.
    ASSERT_TRUE(Pump([&] { return log.Contains("Firebase: Fetch failed for unknown reason"); }));
    // Three more frames give a late delivery the chance to show up before the lists are checked
    // for being empty.
    driver.Step(3);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(selfAds->received.empty());
}

TEST_F(SDKMgrTest, TheFormatOperationsReachTheirManagers) {
    WithLaterParts();
    Start();
    SDKMgr* mgr = SDKMgr::Instance();
    mgr->ShowBanner("menu", true);
    mgr->HideBanner();
    mgr->ShowBanner_2("pause", false);
    mgr->HideBanner_2();
    int rewarded = 0;
    mgr->ShowReward([&] { ++rewarded; }, std::nullopt, true, "Ad Load Failed, Please Try Again Later!");
    mgr->ShowAppOpen("start");
    int continued = 0;
    mgr->ShowInterstitial("over", [&] { ++continued; }, true, 1);

    EXPECT_EQ(ads->banner.calls, (Names{"ShowBanner menu self", "HideAd"}));
    EXPECT_EQ(ads->banner2.calls, (Names{"ShowBanner pause", "HideAd"}));
    EXPECT_EQ(ads->reward.calls, Names{"ShowReward <none> self Ad Load Failed, Please Try Again Later!"});
    EXPECT_EQ(ads->appOpen.calls, Names{"ShowOpenAd start"});
    EXPECT_EQ(ads->interstitial.calls, Names{"ShowInterstitial over self 1"});
    EXPECT_EQ(continued, 0);   // the manager decides when the game goes on
    // Firing the kept callbacks shows that what the managers were given leads back to the caller's
    // own lambdas, once per call.
    ads->interstitial.next();
    ads->reward.reward();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(SDKMgrTest, AnInterstitialHidesTheBannerWhileItCoversIt) {
    WithLaterParts();
    Start();
    SDKMgr* mgr = SDKMgr::Instance();
    // One row feeds its states to the interstitial in order. hides and shows are the expected
    // banner calls, and tmpHidden is the flag expected after the last state.
    struct Case {
        const char* name;
        bool bannerShown;
        std::vector<UnitState> states;
        int hides, shows;
        bool tmpHidden;
    };
    // The flag pairs each hide with one show. Opening hides the banner and sets it, so a following
    // impression hides nothing more (hides stays 1), and closing shows the banner and clears it.
    // Closing with the flag unset does nothing, and an impression without a close leaves it set.
    const Case cases[] = {
        {"open then close", true, {UnitState::OnAdOpening, UnitState::OnAdClosed}, 1, 1, false},
        {"impression after opening hides once", true,
         {UnitState::OnAdOpening, UnitState::OnAdDidRecordImpression, UnitState::OnAdClosed}, 1, 1, false},
        {"impression alone hides", true, {UnitState::OnAdDidRecordImpression}, 1, 0, true},
        {"no banner on show", false, {UnitState::OnAdOpening, UnitState::OnAdClosed}, 0, 0, false},
        {"other states", true, {UnitState::OnAdLoaded, UnitState::OnAdShow, UnitState::OnAdFailedShow}, 0, 0, false},
        {"close without opening", true, {UnitState::OnAdClosed}, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, so the address BannerManager hands out stays the same while the
        // counts go back to zero.
        ads->banner = FakeBanner{};
        ads->banner.current = c.bannerShown;
        mgr->ShowInterstitial("", [] {}, true, 1);
        // The "impression alone" row ends with the flag still set, so this check shows that a new
        // ShowInterstitial clears it before a state arrives.
        EXPECT_FALSE(mgr->TmpHideBanner());
        for (UnitState s : c.states) ads->interstitial.states(s);
        EXPECT_EQ(ads->banner.hides, c.hides);
        EXPECT_EQ(ads->banner.shows, c.shows);
        EXPECT_EQ(mgr->TmpHideBanner(), c.tmpHidden);
    }
    // A banner gone by the time the interstitial closes is not brought back.
    ads->banner = FakeBanner{};
    ads->banner.current = true;
    mgr->ShowInterstitial("", [] {}, true, 1);
    ads->interstitial.states(UnitState::OnAdOpening);
    // Opening has already hidden the banner and set the flag; closing must then ask again whether
    // a banner is current, and here it finds none.
    ads->banner.current = false;
    ads->interstitial.states(UnitState::OnAdClosed);
    EXPECT_EQ(ads->banner.shows, 0);
}

TEST_F(SDKMgrTest, ConsentAnswersSwitchPersonalisedAdvertising) {
    WithLaterParts();
    Start();
    LogCapture log;
    SDKMgr::ShowPrivacy();   // not in the EU: the privacy page
    EXPECT_EQ(opened, Names{"https://rushlane.example.com/privacy"});
    EXPECT_FALSE(ads->consent);

    ads->isEU = true;
    SDKMgr::ShowPrivacy();
    ASSERT_TRUE(ads->consent);
    // The two settings are opposites: refusing stores accepted false and npa true, and agreeing
    // stores true and false.
    ads->consent(false);
    EXPECT_TRUE(log.Contains("GDPRAccpet Result: False"));
    // The second entry point puts a new callback into consent, so the next answer goes through its
    // own path.
    SDKMgr::ShowGDPRConsentDialogAndWait1();
    ads->consent(true);
    EXPECT_TRUE(log.Contains("GDPRAccpet Result: True"));
    EXPECT_EQ(ads->accepted, (std::vector<bool>{false, true}));
    EXPECT_EQ(ads->npa, (std::vector<bool>{true, false}));
    // Still the one page from the call outside the EU: with isEU set, ShowPrivacy asks for consent
    // and opens nothing.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SDKMgrTest, StoreActionsUseTheAppsOwnPackage) {
    Start();
    // Start-up events are dropped so that the whole list can be compared below.
    Analytics::EventList.clear();
    SDKMgr::Rate();
    SDKMgr::ShareOther();
    SDKMgr::Download("com.rushlane.other");
    SDKMgr::Instance()->Event("Custom_Event");
    const std::string own = Application::identifier();
    EXPECT_EQ(Analytics::EventList,
              (Names{Analytics::CheckEventNameLength("Other_Rate_" + own),
                     Analytics::CheckEventNameLength("Other_ShareOther_" + own), "Other_Download_com.rushlane.other",
                     "Custom_Event"}));
    // Only Download opens an address here. No frame is stepped, and Rate's review flow opens its
    // page over later frames.
    EXPECT_EQ(opened, Names{"https://play.google.com/store/apps/details?id=com.rushlane.other"});
}
}  // namespace
