#pragma once
// A clean engine and a simulated network with a seeded, fully filling configuration that
// answers after one second, delivered in lock-step on the network's worker thread.
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/support/AdNetworkPresets.h"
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
    static AdNetworkSettings Base() { return DeterministicNetwork(11, ViewerBehaviour::Player, 10); }
    static void Use(std::function<void(AdNetworkSettings&)> change) {
        AdNetworkSettings s = Base();
        change(s);
        SimulatedAdNetwork::Configure(s);
    }
    void Run(double seconds) { driver.RunFor(seconds); }
};
