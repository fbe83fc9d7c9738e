/*
 * Brings advertising up in stages and holds one manager per format. Init builds the managers
 * first; a consent answer or its time-out then leads to InitMobileAds, and the SDK callback or its
 * time-out leads to InitializeComplete and the first load. Since several routes reach the same
 * stage, flags let only the first through, and reaching a stage stops the timer that guarded it.
 * The consent and removal flags live in PlayerPrefs behind cached members, while the managers are
 * told separately, so a change must be both stored and passed on to them.
 */
#include "sdk/ads/AdMgr.h"

#include "platform/ads/MobileAds.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/ads/AdsSettings.h"
#include "sdk/ads/BoolText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/consent/TermsOfServiceDialog.h"
#include "sdk/core/QbSDK.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/tools/MainThreadExecuter.h"

using namespace QbSDK;

namespace {
// A function-local static is built on first use, so Instance does not depend on the order in which
// static objects are initialised.
Ref<AdMgr>& Current() {
    static Ref<AdMgr> current;
    return current;
}
const std::string kAD = Name(EventType::AD);
}  // namespace

AdMgr* AdMgr::Instance() {
    Ref<AdMgr>& current = Current();
    if (!current) current = FindObjectOfType<AdMgr>(true);
    if (!current) {
        GameObject* go = GameObject::Create("AdMgr");
        DontDestroyOnLoad(go);
        current = go->AddComponent<AdMgr>();
    }
    return current.get();
}

void AdMgr::Install() {
    // Only the lambda is stored here; the object is looked up or created when the provider is
    // called.
    AdMgrLink::Provider = []() -> AdMgrLink* { return AdMgr::Instance(); };
}

// ---- stored flags ----

int AdMgr::CachedPref(int& cache, const char* key, int fallback) {
    // -1 marks a value not read yet, so stored flags must be 0 or 1. The cache is passed by
    // reference, which lets the first read fill the member; the fallback applies when the key was
    // never stored.
    if (cache == -1) cache = PlayerPrefs::GetInt(key, fallback);
    return cache;
}

bool AdMgr::IsRemoveAds() { return CachedPref(m_IsRemoveAds, RemoveAdsStr, 0) == 1; }

void AdMgr::IsRemoveAds(bool) {
    // Removal only ever goes one way: whatever is asked, advertisements are now removed.
    m_IsRemoveAds = 1;
    // The cache is set before the store, so the log line below already reads the new state. Of the
    // flag setters only this one calls Save itself.
    PlayerPrefs::SetInt(RemoveAdsStr, 1);
    PlayerPrefs::Save();
    Analytics::Event({kAD, "IsRemoveAds"});
    Debug::Log(std::string("AD: IsRemoveAds:") + BoolText(IsRemoveAds()));
}

bool AdMgr::IsEU() { return CachedPref(m_EU, EU, 0) == 1; }
void AdMgr::IsEU(bool value) {
    m_EU = value ? 1 : 0;
    PlayerPrefs::SetInt(EU, m_EU);
}

bool AdMgr::IsSureEU() { return CachedPref(m_SureEU, SureEU, 0) == 1; }
void AdMgr::IsSureEU(bool value) {
    m_SureEU = value ? 1 : 0;
    PlayerPrefs::SetInt(SureEU, m_SureEU);
}

// The fallback is 1, unlike the other flags: until a refusal is stored, Init creates the managers
// with isNpa false.
bool AdMgr::IsEUAccpetPersonalizedAds() { return CachedPref(m_EU_AccpetPersonalizedAds, EU_AcceptPersonalizedAds, 1) == 1; }
void AdMgr::IsEUAccpetPersonalizedAds(bool value) {
    m_EU_AccpetPersonalizedAds = value ? 1 : 0;
    PlayerPrefs::SetInt(EU_AcceptPersonalizedAds, m_EU_AccpetPersonalizedAds);
}

// ---- start-up ----

std::vector<AdManagerBase*> AdMgr::Managers() const {
    std::vector<AdManagerBase*> all;
    // Managers that do not exist yet are left out, so before CreateAdManager the list is empty and
    // loops over it do nothing. The pointers are borrowed; the shared_ptr members keep ownership.
    for (AdManagerBase* m : std::initializer_list<AdManagerBase*>{m_BannerManager.get(), m_BannerManager_2.get(),
                                                                   m_InterstitialManager.get(), m_RewardManager.get(),
                                                                   m_AppOpenManager.get()})
        if (m) all.push_back(m);
    return all;
}

void AdMgr::Init(std::shared_ptr<SDKConfig> sdkConfig) {
    Debug::Log("AD: Init");
    Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitADMgr)});
    m_SdkConfig = sdkConfig ? std::move(sdkConfig) : SDKConfig::Instance();
    // This must come before the consent step, because SetNpa and InitializeComplete reach only
    // managers that already exist.
    CreateAdManager(!IsEUAccpetPersonalizedAds());
    m_IsExecuteLoadMobileAds = false;
    RequestGDRPOrCreateAndLoads();
}

void AdMgr::CreateAdManager(bool isNpa) {
    Debug::Log(std::string("AD: Create Ad Manager, isNpa: ") + BoolText(isNpa));
    const SDKConfig& config = *m_SdkConfig;
    // The leading :: is needed because inside AdMgr the bare name finds the accessor of the same
    // name. The managers must be owned by shared_ptr, since their base uses
    // enable_shared_from_this and its timed routines take weak pointers.
    m_BannerManager = std::make_shared<::BannerManager>(config, isNpa);
    m_BannerManager_2 = std::make_shared<::BannerManager2>(config, isNpa);
    m_InterstitialManager = std::make_shared<::InterstitialManager>(config, isNpa);
    m_RewardManager = std::make_shared<::RewardManager>(config, isNpa);
    m_AppOpenManager = std::make_shared<::AppOpenManager>(config, isNpa);
    // Rewarded advertisements are left out of removal: their manager is not flagged, and their
    // timer below starts either way.
    if (IsRemoveAds()) {
        for (AdManagerBase* m : std::initializer_list<AdManagerBase*>{m_BannerManager.get(), m_BannerManager_2.get(),
                                                                       m_InterstitialManager.get(), m_AppOpenManager.get()})
            m->IsRemoveAds(true);
        Debug::Log(std::string("AD: IsRemoveAds:") + BoolText(IsRemoveAds()));
    } else {
        // A period under 5 switches the timer off: 4 starts nothing, 5 starts it.
        if (config.Interstitial_LoadAd_Time() >= 5) {
            m_InterstitialManager->StartTimeLoadAd(config.Interstitial_LoadAd_Time());
            Debug::Log("AD: Start Interstitial Time Load Ad");
        }
        if (config.AppOpen_LoadAd_Time() >= 5) {
            m_AppOpenManager->StartTimeLoadAd(config.AppOpen_LoadAd_Time());
            Debug::Log("AD: Start OpenAd Time Load Ad");
        }
    }
    if (config.Reward_LoadAd_Time() >= 5) {
        StartTimeLoadRewardAd(config.Reward_LoadAd_Time());
        Debug::Log("AD: Start Reward Time Load Ad");
    }
}

void AdMgr::RequestGDRPOrCreateAndLoads() {
    // Once the location question has been answered, it is not put again and no consent timer is
    // needed.
    if (IsSureEU()) {
        InitMobileAds();
        return;
    }
    // A repeated call, for example from ShowTermsService, replaces the running timer, so the full
    // wait starts again. The timer is started before the question, so even an immediate answer
    // finds it in place to be stopped.
    if (ie_InitMobileAdsTimeOut.running()) StopCoroutine(ie_InitMobileAdsTimeOut);
    ie_InitMobileAdsTimeOut = StartCoroutine(InitMobileAdsTimeOut());
    Debug::Log("AD: Request GDRP");
    Ref<AdMgr> self(this);
    SdkGDPRConsentDialog::IsGDPRApplicable2([self](bool applicable) {
        if (self) self->LocatedGDPR(applicable);
    });
}

Routine AdMgr::InitMobileAdsTimeOut() {
    co_await WaitForSecondsRealtime(kConsentTimeOutSeconds);
    Debug::Log("AD: Init MobileAds Time Out");
    InitMobileAds();
}

std::vector<std::string> AdMgr::ConsentLinks() const {
    std::vector<std::string> links = AdsSettings::PartnerPrivacyLinks();
    // The configuration fallback covers a consent dialog requested before Init has set
    // m_SdkConfig.
    links.push_back((m_SdkConfig ? m_SdkConfig : SDKConfig::Instance())->Url_Privacy());
    return links;
}

void AdMgr::LocatedGDPR(bool applicable) {
    Debug::Log(std::string("AD: Is user possibly located in the EEA: ") + BoolText(applicable));
    if (!IsSureEU()) IsSureEU(true);
    if (applicable) {
        IsEU(true);
        Ref<AdMgr> self(this);
        SdkGDPRConsentDialog::Show(ConsentLinks(), [self](bool accepted) {
            if (self) self->GDRPAccpet(accepted);
        });
    } else {
        InitMobileAds();
    }
    Analytics::Event({kAD, std::string(Name(QbSDK::AdState::Locate)) + "GDPR", BoolText(applicable)});
}

void AdMgr::GDRPAccpet(bool accepted) {
    Debug::Log(std::string("AD: GDRP Accpet Personalized Ads :") + BoolText(accepted));
    Analytics::Event({kAD, Name(QbSDK::AdState::IsEUAccpetPAds), BoolText(accepted)});
    IsEUAccpetPersonalizedAds(accepted);
    // The new choice goes to the managers before the SDK is started. If the time-out has already
    // started it, InitMobileAds returns early, but the managers have still received the choice.
    SetNpa(!IsEUAccpetPersonalizedAds());
    InitMobileAds();
}

void AdMgr::InitMobileAds() {
    // Stopping the timer comes before the guard, so a later caller also clears a consent timer
    // that was started again.
    if (ie_InitMobileAdsTimeOut.running()) StopCoroutine(ie_InitMobileAdsTimeOut);
    if (m_IsInitMobileAds) return;
    m_IsInitMobileAds = true;
    Ref<AdMgr> self(this);
    MobileAds::Initialize([self](const InitializationStatus&) {
        // On the advertising SDK's thread: only the log line is written here; the event
        // and everything else go to the main thread first.
        Debug::Log("AD: Initialize Complete");
        MobileAdsEventExecutor::ExecuteInUpdate([self] {
            if (!self) return;
            Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitADMgr), Name(Result::Success)});
            self->InitializeComplete();
        });
    });
    ie_InitializeTimeOut = StartCoroutine(InitializeTimeOut());
}

void AdMgr::InitializeComplete() {
    // The managers must be marked ready before the load, because a manager refuses requests while
    // the SDK is not ready.
    for (AdManagerBase* m : Managers()) m->IsInited(true);
    LoadMobileAds();
}

Routine AdMgr::InitializeTimeOut() {
    co_await WaitForSecondsRealtime(kInitializeTimeOutSeconds);
    Debug::Log("AD: Initialize Time Out");
    Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitADMgr), Name(Result::TimeOut)});
    InitializeComplete();
}

void AdMgr::LoadMobileAds() {
    if (ie_InitializeTimeOut.running()) StopCoroutine(ie_InitializeTimeOut);
    // The SDK callback and the time-out can both arrive. If the callback comes after 60 seconds,
    // it marks the managers ready again but stops here, so the first load is not repeated.
    if (m_IsExecuteLoadMobileAds) return;
    m_IsExecuteLoadMobileAds = true;
    if (!m_IsLoadAds) {
        m_IsLoadAds = true;
        LoadAds();
    }
}

void AdMgr::LoadAds() {
    Debug::Log("AD: Load Ads");
    Analytics::Event({kAD, Name(QbSDK::AdState::LoadAds)});
    StartCoroutine(LoadAdsNextFrame());
}

Routine AdMgr::LoadAdsNextFrame() {
    co_await NextFrame();
    const SDKConfig& config = *m_SdkConfig;
    // Init must have set the configuration and the managers, as they are used here without a
    // check. The app-open request has no start-up switch, unlike the other four.
    if (config.IsLoadBanner_AtStartGame()) m_BannerManager->RequestAd();
    if (config.IsLoadBanner_AtStartGame_2()) m_BannerManager_2->RequestAd();
    if (config.IsLoadInterstitial_AtStartGame()) m_InterstitialManager->RequestAd();
    m_AppOpenManager->RequestAd();
    if (config.IsLoadReward_AtStartGame()) m_RewardManager->RequestAd();
}

void AdMgr::StartTimeLoadRewardAd(float time) {
    // The first period is kept: a call with 30 followed by one with 60 uses 30 both times.
    if (!m_WaitForSecondsRealtime) m_WaitForSecondsRealtime = time;
    StartCoroutine(TimeLoadRewardAd(*m_WaitForSecondsRealtime));
}

Routine AdMgr::TimeLoadRewardAd(float period) {
    for (;;) {
        co_await WaitForSecondsRealtime(period);
        Debug::Log("AD: TimeLoadAd AdType: Reward");
        if (m_RewardManager->IsNotAtAdLoadingAndLoaded()) {
            // Unlike the format timers: measured from the start of the application, and
            // the thresholds go round.
            if (Time::realtimeSinceStartup() > m_LoadTimes[static_cast<size_t>(m_LoadTimeIndex)]) {
                Debug::Log("AD: TimeLoadAd Load Ad, AdType: Reward");
                // With a 25-second period counted from launch and nothing loading, the tick at 25
                // fails the threshold of 30, the one at 50 passes and moves on to 60, and the one
                // at 75 passes and wraps back to 30.
                m_LoadTimeIndex = (m_LoadTimeIndex + 1) % static_cast<int>(m_LoadTimes.size());
                m_RewardManager->RequestAd();
            }
        } else if (m_RewardManager->IsLoaded()) {
            // A loaded unit puts the threshold back to the first. While a unit is still loading,
            // neither branch runs and the index stays.
            m_LoadTimeIndex = 0;
            Debug::Log("AD: TimeLoadAd Loaded Ad, AdType: Reward");
        }
    }
}

// ---- operations ----

void AdMgr::SetNpa(bool isNpa) {
    Debug::Log(std::string("AD: Set Npa: ") + BoolText(isNpa));
    for (AdManagerBase* m : Managers()) m->SetNpa(isNpa);
}

void AdMgr::SetRemoveAds() {
    IsRemoveAds(true);
    // This list must match the one in CreateAdManager, which applies the stored flag on later
    // launches. The null checks allow a call before Init; the flag is then applied when the
    // managers are created.
    for (AdManagerBase* m : std::initializer_list<AdManagerBase*>{m_BannerManager.get(), m_BannerManager_2.get(),
                                                                   m_InterstitialManager.get(), m_AppOpenManager.get()})
        if (m) m->IsRemoveAds(true);
    // The banners are hidden explicitly because one may be on screen already.
    if (m_BannerManager) m_BannerManager->HideAd();
    if (m_BannerManager_2) m_BannerManager_2->HideAd();
}

void AdMgr::ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction) {
    // The answer goes to the caller's function only; neither the stored choice nor the managers
    // change here.
    SdkGDPRConsentDialog::Show(ConsentLinks(), [gdprAction = std::move(gdprAction)](bool accepted) {
        if (gdprAction) gdprAction(accepted);
        Debug::LogError(std::string("AD: GDPR Consent Dialog answer: ") + BoolText(accepted));
    });
}

void AdMgr::ShowTermsService() {
    auto config = m_SdkConfig ? m_SdkConfig : SDKConfig::Instance();
    Ref<AdMgr> self(this);
    TermsOfServiceDialog::Show(config->ServiceLink(), config->Url_Privacy(), [self] {
        // The consent step starts coroutines, so it is handed to the main thread, and self is
        // tested again there because the object may have gone in the meantime.
        MainThreadExecuter::executeInUpdate([self] {
            if (self) self->RequestGDRPOrCreateAndLoads();
        });
    });
}
