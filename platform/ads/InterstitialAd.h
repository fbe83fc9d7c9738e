/*
 * Gives the shared full-screen ad its interstitial format, a typed load and a show without a
 * reward.
 */
#pragma once
// A full-screen ad shown between two moments of the game.
#include "platform/ads/FullScreenAd.h"

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show() { Present(nullptr); }

private:
    // The base's LoadAs needs this to call the private constructor with the id, creative and
    // response.
    friend class FullScreenAd;
    InterstitialAd(std::string adUnitId, AdCreative creative, ResponseInfo response)
        : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId), std::move(creative), std::move(response)) {}
};
