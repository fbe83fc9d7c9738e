#include "platform/ads/AppOpenAd.h"

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback) {
    // The orientation is written as the answer arrives, before anyone else holds the ad.
    LoadAs<AppOpenAd>(AdFormat::AppOpen, adUnitId, request,
                      [orientation, callback = std::move(callback)](std::shared_ptr<AppOpenAd> ad,
                                                                    std::optional<AdError> error) {
                          if (ad) ad->orientation_ = orientation;
                          if (callback) callback(std::move(ad), std::move(error));
                      });
}
