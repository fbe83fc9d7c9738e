#pragma once
// The simulated network as ad tests want it: the packaged units, every request filled
// after exactly one second, no errors, no hung answers, lock-step delivery.
#include <cstdint>

#include "platform/ads/AdNetworkSettings.h"

inline AdNetworkSettings DeterministicNetwork(uint64_t seed, ViewerBehaviour viewer, float rewardedSeconds) {
    static const AdNetworkSettings packaged = AdNetworkSettings::Load();
    AdNetworkSettings s = packaged;
    s.seed = seed;
    s.fillRate = 1;
    s.latency = 1;
    s.latencyJitter = 0;
    s.noFillWeight = 1;
    s.networkErrorWeight = s.internalErrorWeight = 0;
    s.noAnswerRate = s.showFailRate = s.duplicateRewardRate = 0;
    s.initDelay = 0.5f;
    s.viewer = viewer;
    s.delivery = AdDelivery::Lockstep;
    s.interstitialSeconds = 5;
    s.rewardedSeconds = rewardedSeconds;
    s.appOpenSeconds = 3;
    return s;
}
