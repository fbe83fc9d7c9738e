#pragma once
// A clean engine and a simulated network with a seeded, fully filling configuration that
// answers after one second, delivered in lock-step on the network's worker thread.
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/support/EngineFixture.h"

class NetworkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SimulatedAdNetwork::Reset();
        SimulatedAdNetwork::Configure(Base());
    }
    void TearDown() override {
        SimulatedAdNetwork::Reset();
        EngineTest::TearDown();
    }
    static AdNetworkSettings Base() {
        static const AdNetworkSettings packaged = AdNetworkSettings::Load();
        AdNetworkSettings s = packaged;
        s.seed = 11;
        s.fillRate = 1;
        s.latency = 1;
        s.latencyJitter = 0;
        s.noFillWeight = 1;
        s.networkErrorWeight = s.internalErrorWeight = 0;
        s.noAnswerRate = s.showFailRate = s.duplicateRewardRate = 0;
        s.initDelay = 0.5f;
        s.viewer = ViewerBehaviour::Player;
        s.delivery = AdDelivery::Lockstep;
        s.interstitialSeconds = 5;
        s.rewardedSeconds = 10;
        s.appOpenSeconds = 3;
        return s;
    }
    static void Use(std::function<void(AdNetworkSettings&)> change) {
        AdNetworkSettings s = Base();
        change(s);
        SimulatedAdNetwork::Configure(s);
    }
    void Run(double seconds) { driver.RunFor(seconds); }
};
