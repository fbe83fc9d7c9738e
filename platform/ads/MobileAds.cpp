/*
 * Passes start-up and its completion callback on to the simulated network.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/SimulatedAdNetwork.h"

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    SimulatedAdNetwork::Get().Initialize(std::move(onInitialized));
}
