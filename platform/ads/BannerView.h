#pragma once
// A banner: loads from the network and, once loaded, shows in a strip at its position
// until hidden. Like a real banner view it is visible from its creation unless hidden, so
// a loaded banner appears at once unless its owner hides it.
//
// Notifications are raised on the network's worker thread. The view may be released
// there, so its destructor only queues the strip's removal onto the main thread.
#include <memory>
#include <string>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/core/Object.h"

class AdRequest;
class BannerStrip;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    ~BannerView();

    AdEvent<> OnBannerAdLoaded;
    AdEvent<AdError> OnBannerAdLoadFailed;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<AdValue> OnAdPaid;

    // Main thread.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& AdUnitId() const { return adUnitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    // Its strip is on the screen.
    bool IsVisible() const;
    BannerStrip* Strip() const { return strip_.get(); }

private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
    // Main thread, when a load has filled.
    void ApplyLoaded(const AdCreative& creative);
    void Place();

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
    bool loaded_ = false;
    bool destroyed_ = false;
    Ref<BannerStrip> strip_;
};
