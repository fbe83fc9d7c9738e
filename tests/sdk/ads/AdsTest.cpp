/*
 * Brings the simulated network, the loading overlay and the consent dialog to a known state around
 * each test, and starts the advertisement manager on request. Settings are read from shared
 * objects, so a test changes the network or the configuration first and calls StartAds or
 * StartReady afterwards.
 */
#include "tests/sdk/ads/AdsTest.h"

#include <algorithm>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/core/SdkLoading.h"
#include "tests/support/AdNetworkPresets.h"

void AdsTest::SetUp() {
    SdkTest::SetUp();
    SimulatedAdNetwork::Reset();
    Network(BaseNetwork());
    SdkLoading::Hide();
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::None);
    AdMgr::Install();
}

void AdsTest::TearDown() {
    // The network is reset while the SDK fixture beneath it still stands, the reverse of the order
    // in SetUp.
    SimulatedAdNetwork::Reset();
    SdkTest::TearDown();
}

AdNetworkSettings AdsTest::BaseNetwork() { return DeterministicNetwork(7, ViewerBehaviour::Watch, 15); }

void AdsTest::Network(const AdNetworkSettings& settings) { SimulatedAdNetwork::Configure(settings); }

void AdsTest::Quiet() {
    SDKConfig& c = Config();
    c.Interstitial_LoadAd_Time(0);
    c.Reward_LoadAd_Time(0);
    c.AppOpen_LoadAd_Time(0);
    c.IsLoadBanner_AtStartGame(false);
    c.IsLoadBanner_AtStartGame_2(false);
    c.IsLoadInterstitial_AtStartGame(false);
    c.IsLoadReward_AtStartGame(false);
}

AdMgr* AdsTest::StartAds(bool askConsent) {
    // The stored answer has to be in place before Init, or the manager would ask for consent.
    if (!askConsent) PlayerPrefs::SetInt(AdMgr::SureEU, 1);
    AdMgr* ads = AdMgr::Instance();
    ads->Init(SDKConfig::Instance());
    return ads;
}

AdMgr* AdsTest::StartReady() {
    AdMgr* ads = StartAds();
    // The extra 0.1 s carries the clock past the network's start-up delay instead of stopping
    // right on it.
    Run(SimulatedAdNetwork::Settings().initDelay + 0.1);
    return ads;
}

double AdsTest::Now() const { return Time::realtimeSinceStartupAsDouble(); }

const std::vector<std::string>& AdsTest::Events() { return Analytics::EventList; }

int AdsTest::EventCount(const std::string& name) {
    return static_cast<int>(std::count(Analytics::EventList.begin(), Analytics::EventList.end(), name));
}

void AdsTest::ClearEvents() { Analytics::EventList.clear(); }
