#pragma once
// The single entry point of the in-house services SDK. The game starts it once with its
// callbacks and configuration (InitSDK); its screens then show and hide advertisements, ask
// for consent, rate, open store pages, share and report analytics events through it.
//
// Start-up reaches the cross-promotion and advertisement managers through their links
// (SelfAdsLink, AdMgrLink); a manager whose module is not in the build is left out, and the
// operations that need it do nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/services/RemoteConfigService.h"
#include "sdk/core/AdMgrLink.h"
#include "sdk/core/QbSDKAd.h"
#include "sdk/core/SelfAdsLink.h"

class FireBaseMgr;
class ISDK;
class SDKConfig;

class SDKMgr : public Behaviour {
public:
    static constexpr const char* SelfGamesConfigKey = "SelfGamesConfig";
    static constexpr const char* InitSDKFirst = "InitSDKFirst";

    // The scene's SDKMgr, else a new object "SDKMgr" kept across scene loads.
    static SDKMgr* Instance();

    std::shared_ptr<::FireBaseMgr> FireBaseMgr;
    Ref<SelfAdsLink> SelfAdsMgr;
    std::shared_ptr<::SDKConfig> SDKConfig;

    // True while this install has never started the SDK; the setter stores the flag.
    bool IsInitSDKFirst() const;
    void IsInitSDKFirst(bool value);

    // Start-up, once per process (later calls do nothing).
    void InitSDK(std::shared_ptr<ISDK> sDK, std::shared_ptr<::SDKConfig> sdkConfig);

    void ShowBanner(const std::string& adPos, bool isNoFillShowSelfAd);
    void HideBanner();
    void ShowBanner_2(const std::string& adPos, bool isNoFillShowSelfAd);
    void HideBanner_2();
    // Without the manager, `showNextAction` runs at once so the caller's flow goes on.
    void ShowInterstitial(InterstitialManagerLink* interstitialManager, const std::string& adPos,
                          std::function<void()> showNextAction, bool isNoFillShowSelfAd,
                          float showInterstitialCDTime);
    void ShowInterstitial(const std::string& adPos, std::function<void()> showNextAction, bool isNoFillShowSelfAd,
                          float showInterstitialCDTime);
    void ShowReward(std::function<void()> rewardAction, const std::optional<std::string>& adPos,
                    bool isNoFillShowSelfAd, const std::optional<std::string>& timeOutTips);
    void ShowAppOpen(const std::string& adPos);
    void Event(const std::string& name);
    void ShowGDPRConsentDialogAndWait();

    static void ShowGDPRConsentDialogAndWait1();
    // The consent dialog for a user found in the EU, else the privacy-policy page.
    static void ShowPrivacy();
    static void GDPRAccpet(bool result);
    static void Rate();
    static void Download(const std::string& package);
    static void ShareOther();

    // Start-up has run.
    bool IsInitedSDK() const { return m_IsInitedSDK; }

    // The banner hidden because an interstitial opened, to show again when it closes.
    bool TmpHideBanner() const { return m_TmpHideBanner; }

protected:
    void Start() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    void InitAppConfig();
    void StartServiceComponents();
    void RemoteConfigFetched(LastFetchStatus status);
    // Hides the first banner while an interstitial covers it and brings it back after.
    void InterstitialStateChanged(QbSDK::Ad::AdState state);
    AdMgrLink* AdMgr() const { return m_AdMGr.get(); }

    Ref<AdMgrLink> m_AdMGr;
    std::shared_ptr<ISDK> m_SDK;
    bool m_IsInitedSDK = false;
    bool m_IsInitSDKFirst = false;
    bool m_TmpHideBanner = false;
};
