/*
 * Carries out start-up in a set order and afterwards passes each request on to the manager
 * concerned. InitSDK() settles test mode from a local file, then creates what later callbacks rely
 * on, and brings up advertisements last. Remote values arrive through FireBaseMgr's callback and
 * are handled from the MainThreadExecuter queue. Interstitial states come back to
 * InterstitialStateChanged(), which hides and restores the first banner, with m_TmpHideBanner as
 * the memory between the two steps.
 */
#include "sdk/core/SDKMgr.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/GameAnalyticsSettings.h"
#include "platform/services/GameAnalyticsStarter.h"
#include "platform/services/SocialStarter.h"
#include "platform/web/WebRequest.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FireBaseMgr.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/ISDK.h"
#include "sdk/core/QbSDK.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/Tenjinqb.h"
#include "sdk/tools/MainThreadExecuter.h"
#include "sdk/tools/SdkTools.h"

using namespace QbSDK;
using UnitState = QbSDK::Ad::AdState;

namespace {
Ref<SDKMgr>& Current() {
    static Ref<SDKMgr> current;
    return current;
}
}  // namespace

SDKMgr* SDKMgr::Instance() {
    Ref<SDKMgr>& current = Current();
    // An SDKMgr placed in a scene wins over a new one. It is used as it stands: only the object
    // created below is marked here to survive scene loads.
    if (!current) current = FindObjectOfType<SDKMgr>(true);
    if (!current) {
        GameObject* go = GameObject::Create("SDKMgr");
        DontDestroyOnLoad(go);
        current = go->AddComponent<SDKMgr>();
    }
    return current.get();
}

// Start and pause are forwarded without looking at m_IsInitedSDK, so Tenjinqb does not wait for
// InitSDK().
void SDKMgr::Start() { Tenjinqb::Start(); }
void SDKMgr::OnApplicationPause(bool pauseStatus) { Tenjinqb::ApplicationPause(pauseStatus); }

// Tests whether the key exists, not what it holds: once the setter has stored either 0 or 1, the
// answer is false.
bool SDKMgr::IsInitSDKFirst() const { return !PlayerPrefs::HasKey(InitSDKFirst); }

void SDKMgr::IsInitSDKFirst(bool value) {
    m_IsInitSDKFirst = value;
    PlayerPrefs::SetInt(InitSDKFirst, value ? 1 : 0);
}

void SDKMgr::InitSDK(std::shared_ptr<ISDK> sDK, std::shared_ptr<::SDKConfig> sdkConfig) {
    if (m_IsInitedSDK) return;
    Screen::sleepTimeout(SleepTimeout::NeverSleep);
    Debug::Log("InitSDK");
    // Set before the work begins, so a call made from within start-up returns at the check above
    // instead of starting a second round.
    m_IsInitedSDK = true;
    Analytics::Event(Name(EventType::InitSDK));
    if (IsInitSDKFirst()) {
        // Storing 0 creates the key, which is what makes IsInitSDKFirst() false from here on. The
        // getter therefore has to be asked before this call.
        IsInitSDKFirst(false);
        Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitSDKFirst)});
    }
    // Has to come before the advertisement manager's Init(), which reads its unit lists once: a
    // test flag set after that would not change the ids already taken.
    InitAppConfig();
    // m_SDK and SelfAdsMgr are filled before FireBaseMgr->Init(), because RemoteConfigFetched()
    // hands the fetched values to both and skips whichever is empty.
    m_SDK = std::move(sDK);
    SDKConfig = std::move(sdkConfig);
    // The queue that brings outside SDKs' answers to the main thread has to exist before
    // any of them can answer.
    MainThreadExecuter::Instance();

    if (SelfAdsLink::Provider) SelfAdsMgr = SelfAdsLink::Provider();

    StartServiceComponents();

    FireBaseMgr = FireBaseMgr::Instance();
    FireBaseMgr->Init([self = Ref<SDKMgr>(this)](LastFetchStatus status) {
        if (self) self->RemoteConfigFetched(status);
    });

    // An empty provider leaves m_AdMGr empty, AdMgr() then returns null, and the advertisement
    // methods below test for that.
    if (AdMgrLink::Provider) m_AdMGr = AdMgrLink::Provider();
    if (AdMgrLink* ads = AdMgr()) ads->Init(SDKConfig);
}

void SDKMgr::InitAppConfig() {
    Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitAppConfig)});
    auto request = WebRequest::Get(SdkTools::GetDataFilePath("appConfig.json"));
    request->allowLocalFiles(true);
    // Waits for the local file here, so that IsTest is settled before InitSDK() goes on.
    request->Wait();
    std::optional<AppConfig> config;
    if (request->result() == WebRequest::Result::Success) config = AppConfig::Parse(request->text());
    // Covers both a failed request and text that does not parse. The test flag and the logging
    // switch then keep the values they had.
    if (!config) {
        Debug::LogWarning("QbSDK: AppConfig is null");
        Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitAppConfig), Name(Result::Failed),
                          Name(Result::ConfigFileIsNull)});
        return;
    }
    // The flag goes to the singleton. The configuration given to InitSDK() sees it only if it is
    // that same object.
    auto configuration = ::SDKConfig::Instance();
    configuration->IsTest(config->IsTestAd);
    // Logged before the next line can turn logging off, so the choice of test or release ads is
    // reported even when LogEnable is false.
    Debug::Log(configuration->IsTest() ? "QbSDK: 正在使用测试广告" : "QbSDK: 正在使用正式广告");
    Debug::logEnabled(config->LogEnable);
    Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitAppConfig), Name(Result::Success)});
}

void SDKMgr::StartServiceComponents() {
    gameObject()->AddComponent<SocialStarter>();
    gameObject()->AddComponent<GameAnalyticsStarter>();
    // The default is registered first so that the lookup below has a template to find.
    GameAnalyticsSettings::RegisterDefaultTemplate();
    if (const Template* settings = Resources::LoadTemplate(GameAnalyticsSettings::kTemplate)) {
        if (GameObject* go = Instantiate(*settings)) DontDestroyOnLoad(go);
    }
}

void SDKMgr::RemoteConfigFetched(LastFetchStatus status) {
    // The work is queued, not done in the callback, so the object is checked when the queue runs.
    // Any status but Success ends here, and neither the game's callback nor the cross-promotion
    // manager is called.
    MainThreadExecuter::executeInUpdate([self = Ref<SDKMgr>(this), status] {
        if (!self || status != LastFetchStatus::Success) return;
        if (self->m_SDK) self->m_SDK->FetchRemoteConfigSuccess(self->FireBaseMgr->FireBaseRemoteConfig);
        // A missing key is passed on as none; the empty text is only for the log line.
        std::optional<std::string> value = self->FireBaseMgr->FireBaseRemoteConfig.GetValue(SelfGamesConfigKey);
        Debug::Log("Firebase: RemoteSelfGamesConfig:" + value.value_or(""));
        if (self->SelfAdsMgr) self->SelfAdsMgr->HandleRemoteSelfGamesConfig(value);
    });
}

// ---- advertisements ----

void SDKMgr::ShowBanner(const std::string& adPos, bool isNoFillShowSelfAd) {
    if (AdMgr() && AdMgr()->BannerManager()) AdMgr()->BannerManager()->ShowBanner(adPos, isNoFillShowSelfAd);
}

void SDKMgr::HideBanner() {
    if (AdMgr() && AdMgr()->BannerManager()) AdMgr()->BannerManager()->HideAd();
}

void SDKMgr::ShowBanner_2(const std::string& adPos, bool isNoFillShowSelfAd) {
    if (AdMgr() && AdMgr()->BannerManager_2()) AdMgr()->BannerManager_2()->ShowBanner(adPos, isNoFillShowSelfAd);
}

void SDKMgr::HideBanner_2() {
    if (AdMgr() && AdMgr()->BannerManager_2()) AdMgr()->BannerManager_2()->HideAd();
}

void SDKMgr::ShowInterstitial(InterstitialManagerLink* interstitialManager, const std::string& adPos,
                              std::function<void()> showNextAction, bool isNoFillShowSelfAd,
                              float showInterstitialCDTime) {
    // Cleared for each request: a flag left over from an interstitial that never reported
    // OnAdClosed would keep this one from hiding the banner.
    m_TmpHideBanner = false;
    if (!interstitialManager) {
        if (showNextAction) showNextAction();
        return;
    }
    interstitialManager->ShowInterstitial(
        adPos, std::move(showNextAction),
        [self = Ref<SDKMgr>(this)](UnitState state) {
            if (self) self->InterstitialStateChanged(state);
        },
        isNoFillShowSelfAd, showInterstitialCDTime);
}

void SDKMgr::ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction,
                              bool isNoFillShowSelfAd, float showInterstitialCDTime) {
    // A missing manager is passed on as null on purpose, since the other overload then runs
    // showNextAction.
    ShowInterstitial(AdMgr() ? AdMgr()->InterstitialManager() : nullptr, adPos, std::move(showNextAction),
                     isNoFillShowSelfAd, showInterstitialCDTime);
}

void SDKMgr::InterstitialStateChanged(UnitState state) {
    BannerManagerLink* banner = AdMgr() ? AdMgr()->BannerManager() : nullptr;
    switch (state) {
        case UnitState::OnAdOpening:
        case UnitState::OnAdDidRecordImpression:
            // Both states can arrive for one interstitial. With a banner up, OnAdOpening hides it
            // and sets the flag, OnAdDidRecordImpression then finds the flag set and does nothing,
            // and OnAdClosed clears it and shows the banner again.
            if (!m_TmpHideBanner && banner && banner->HasCurShowedAd()) {
                m_TmpHideBanner = true;
                banner->HideCurShowedAd();
            }
            break;
        case UnitState::OnAdClosed:
            // A banner that was not hidden by this method is left alone. Restoring relies on
            // HasCurShowedAd() still answering true after HideCurShowedAd().
            if (m_TmpHideBanner && banner && banner->HasCurShowedAd()) {
                m_TmpHideBanner = false;
                banner->ShowCurShowedAd();
            }
            break;
        default: break;
    }
}

void SDKMgr::ShowReward(std::function<void()> rewardAction, const std::optional<std::string>& adPos,
                        bool isNoFillShowSelfAd, const std::optional<std::string>& timeOutTips) {
    // Without a reward manager rewardAction is dropped uncalled, unlike showNextAction for
    // interstitials, so no reward is given for an ad that was not shown. The state callback is
    // empty because the banner is not hidden for this format.
    if (AdMgr() && AdMgr()->RewardManager())
        AdMgr()->RewardManager()->ShowReward(std::move(rewardAction), adPos, [](UnitState) {}, isNoFillShowSelfAd,
                                             timeOutTips);
}

void SDKMgr::ShowAppOpen(const std::string& adPos) {
    if (AdMgr() && AdMgr()->AppOpenManager()) AdMgr()->AppOpenManager()->ShowOpenAd(adPos);
}

void SDKMgr::Event(const std::string& name) { Analytics::Event(name); }

// ---- consent, privacy and the store ----

void SDKMgr::ShowGDPRConsentDialogAndWait() {
    if (AdMgr()) AdMgr()->ShowGDPRConsentDialogAndWait([](bool result) { GDPRAccpet(result); });
}

void SDKMgr::ShowGDPRConsentDialogAndWait1() { Instance()->ShowGDPRConsentDialogAndWait(); }

void SDKMgr::ShowPrivacy() {
    SDKMgr* mgr = Instance();
    // Without an advertisement manager the EU question cannot be asked, and the privacy page opens
    // instead.
    if (mgr->AdMgr() && mgr->AdMgr()->IsEU())
        mgr->ShowGDPRConsentDialogAndWait();
    else
        Application::OpenURL(::SDKConfig::Instance()->Url_Privacy());
}

void SDKMgr::GDPRAccpet(bool result) {
    Debug::Log(std::string("GDPRAccpet Result: ") + (result ? "True" : "False"));
    if (AdMgrLink* ads = Instance()->AdMgr()) {
        ads->IsEUAccpetPersonalizedAds(result);
        // The two settings are opposites and have to change together: an accepted dialog gives
        // IsEUAccpetPersonalizedAds(true) and SetNpa(false).
        ads->SetNpa(!result);
    }
}

// Rating and sharing use the running app's own identifier, not SDKConfig's PackageName().
void SDKMgr::Rate() { SdkTools::Rate(Application::identifier()); }
void SDKMgr::Download(const std::string& package) { SdkTools::Download(package); }
void SDKMgr::ShareOther() { SdkTools::ShareOther(Application::identifier()); }
