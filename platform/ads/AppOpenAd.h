/*
 * Loads and shows an app-open ad, adding a screen orientation to the state and one-show rule of
 * its base.
 */
#pragma once
// A full-screen ad shown when the player comes back to the game.
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/ScreenOrientation.h"

class AppOpenAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback);
    void Show() { Present(nullptr); }
    ScreenOrientation Orientation() const { return orientation_; }

private:
    // LoadAs in the base calls the private constructor, so ads are made only by a load.
    friend class FullScreenAd;
    AppOpenAd(std::string adUnitId, AdCreative creative, ResponseInfo response)
        : FullScreenAd(AdFormat::AppOpen, std::move(adUnitId), std::move(creative), std::move(response)) {}
    // Stands until Load's wrapper stores the requested orientation, just before the caller's
    // callback gets the ad.
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};
