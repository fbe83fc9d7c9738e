#pragma once
// Start-up of the advertising SDK. The completion runs on the network's worker thread;
// work that touches the game goes to the main thread through MobileAdsEventExecutor.
#include <functional>

#include "platform/ads/InitializationStatus.h"

class MobileAds {
public:
    static void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
};
