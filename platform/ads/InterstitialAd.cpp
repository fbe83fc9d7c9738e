/*
 * Loads an interstitial by handing the request straight to the shared loader.
 */
#include "platform/ads/InterstitialAd.h"

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    LoadAs<InterstitialAd>(AdFormat::Interstitial, adUnitId, request, std::move(callback));
}
