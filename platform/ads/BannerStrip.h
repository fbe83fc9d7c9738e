#pragma once
// A banner on the screen: the advertiser's picture and name in a strip of the banner's
// size at its position, above the game's screens and below full-screen ads and the SDK's
// overlays. Its banner view shows, hides and removes it.
#include <functional>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/core/Behaviour.h"

class BannerStrip : public Behaviour {
public:
    static constexpr int kSortingOrder = 29000;
    // Canvas units per density-independent pixel of the banner size.
    static constexpr float kUnitsPerDp = 1.5f;

    static BannerStrip* Create(AdSize size, AdPosition position, const AdCreative& creative,
                               std::function<void()> clicked);
};
