#pragma once
// A clean advertisement manager for every test: a fresh SDK (SdkTest), the simulated
// network reset to a seeded configuration that fills every valid request after one second
// and is watched to the end, answers delivered in lock-step on the network's worker
// thread, the loading overlay hidden and nobody answering the consent dialog.
#include <string>
#include <vector>

#include "platform/ads/AdNetworkSettings.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/core/SDKConfig.h"
#include "tests/sdk/support/SdkTest.h"

class AdsTest : public SdkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings every test starts from (already applied).
    static AdNetworkSettings BaseNetwork();
    void Network(const AdNetworkSettings& settings);
    // The configuration the manager will be started with.
    SDKConfig& Config() { return *SDKConfig::Instance(); }
    // No timers and nothing loaded at start: the manager only does what the test asks.
    void Quiet();
    // Stores "SureEU" (so no consent question) unless `askConsent`, then starts the manager.
    AdMgr* StartAds(bool askConsent = false);
    // Starts the manager and runs until the SDK is initialised and the first loads went out.
    AdMgr* StartReady();
    void Run(double seconds) { driver.RunFor(seconds); }
    double Now() const;

    // Names reported so far (held by the analytics layer, oldest first).
    static const std::vector<std::string>& Events();
    static int EventCount(const std::string& name);
    static void ClearEvents();
};
