#pragma once
// The advertisement manager: brings up the advertising SDK after the consent step and owns
// one manager per format (two banners, interstitial, rewarded, app-open).
//
// Start-up (Init): the managers and their timers first, with nothing requested; then the
// consent question (skipped once answered on this install), with a 2-second time-out
// after which the SDK starts anyway; then the SDK's initialisation, with a 60-second
// time-out after which the managers go ahead anyway; then, once, the first load of every
// format. Refused consent makes every request non-personalised.
//
// A scene object named "AdMgr", made on first access of Instance and kept across scene
// loads. The facade reaches it through AdMgrLink once Install() has run.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "sdk/ads/AppOpenManager.h"
#include "sdk/ads/BannerManager.h"
#include "sdk/ads/BannerManager2.h"
#include "sdk/ads/InterstitialManager.h"
#include "sdk/ads/RewardManager.h"
#include "sdk/core/AdMgrLink.h"

class SDKConfig;

class AdMgr : public AdMgrLink {
public:
    static constexpr const char* RemoveAdsStr = "RemoveAds";
    static constexpr const char* EU = "EU";
    static constexpr const char* SureEU = "SureEU";
    static constexpr const char* EU_AcceptPersonalizedAds = "EU_AcceptPersonalizedAds";
    static constexpr float kConsentTimeOutSeconds = 2.0f;
    static constexpr float kInitializeTimeOutSeconds = 60.0f;

    // The scene's AdMgr, else a new object "AdMgr" kept across scene loads.
    static AdMgr* Instance();
    // Lets the SDK's start-up create and reach this manager.
    static void Install();

    void Init(std::shared_ptr<SDKConfig> sdkConfig) override;
    // Removes banners, interstitials and app-open advertisements for good.
    void SetRemoveAds();
    void SetNpa(bool isNpa) override;
    void ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction) override;
    void ShowTermsService();

    bool IsRemoveAds();
    void IsRemoveAds(bool value);   // stores 1 whatever the value
    bool IsEU() override;
    void IsEU(bool value);
    bool IsSureEU();
    void IsSureEU(bool value);
    bool IsEUAccpetPersonalizedAds();
    void IsEUAccpetPersonalizedAds(bool value) override;

    ::BannerManager* BannerManager() override { return m_BannerManager.get(); }
    ::BannerManager2* BannerManager_2() override { return m_BannerManager_2.get(); }
    ::InterstitialManager* InterstitialManager() override { return m_InterstitialManager.get(); }
    ::RewardManager* RewardManager() override { return m_RewardManager.get(); }
    ::AppOpenManager* AppOpenManager() override { return m_AppOpenManager.get(); }

    const std::shared_ptr<SDKConfig>& SdkConfig() const { return m_SdkConfig; }
    bool IsInitMobileAds() const { return m_IsInitMobileAds; }
    bool IsExecuteLoadMobileAds() const { return m_IsExecuteLoadMobileAds; }
    bool IsLoadAds() const { return m_IsLoadAds; }
    int LoadTimeIndex() const { return m_LoadTimeIndex; }

private:
    std::vector<AdManagerBase*> Managers() const;
    void CreateAdManager(bool isNpa);
    void RequestGDRPOrCreateAndLoads();
    void LocatedGDPR(bool applicable);
    void GDRPAccpet(bool accepted);
    void InitMobileAds();
    void InitializeComplete();
    void LoadMobileAds();
    void LoadAds();
    void StartTimeLoadRewardAd(float time);
    std::vector<std::string> ConsentLinks() const;
    static int CachedPref(int& cache, const char* key, int fallback);

    Routine InitMobileAdsTimeOut();
    Routine InitializeTimeOut();
    Routine LoadAdsNextFrame();
    Routine TimeLoadRewardAd(float period);

    int m_IsRemoveAds = -1;
    std::shared_ptr<SDKConfig> m_SdkConfig;
    bool m_IsExecuteLoadMobileAds = false;
    Coroutine ie_InitializeTimeOut;
    Coroutine ie_InitMobileAdsTimeOut;
    bool m_IsInitMobileAds = false;
    std::shared_ptr<::BannerManager> m_BannerManager;
    std::shared_ptr<::BannerManager2> m_BannerManager_2;
    std::shared_ptr<::InterstitialManager> m_InterstitialManager;
    std::shared_ptr<::RewardManager> m_RewardManager;
    std::shared_ptr<::AppOpenManager> m_AppOpenManager;
    bool m_IsLoadAds = false;
    std::optional<float> m_WaitForSecondsRealtime;
    std::vector<float> m_LoadTimes{30, 60};
    int m_LoadTimeIndex = 0;
    int m_EU = -1;
    int m_SureEU = -1;
    int m_EU_AccpetPersonalizedAds = -1;
};
