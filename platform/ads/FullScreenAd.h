#pragma once
// What interstitial, rewarded and app-open ads share: the notifications of a shown ad, the
// one show an ad object allows, and loading through the simulated network.
//
// Notifications are raised on the network's worker thread (see SimulatedAdNetwork). An ad
// object may be released on that thread too, so its destructor touches nothing of the
// engine; its screen lives on its own and holds the ad until it closes.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Object.h"

class AdRequest;
class AdScreen;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    AdEvent<AdValue> OnAdPaid;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<AdError> OnAdFullScreenContentFailed;

    // Main thread: the ad has not been shown or destroyed yet.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    AdFormat Format() const { return format_; }
    const ResponseInfo& GetResponseInfo() const { return response_; }
    const AdCreative& Creative() const { return creative_; }
    // The ad on the screen, while it is up (null before its show and after its close).
    AdScreen* Screen() const { return screen_.get(); }

protected:
    FullScreenAd(AdFormat format, std::string adUnitId, AdCreative creative, ResponseInfo response);

    // Shows the ad. Any failure, a second show included, is reported through
    // OnAdFullScreenContentFailed. `onEarned` runs where notifications run when a rewarded
    // viewer has earned the reward.
    void Present(std::function<void()> onEarned);

    // Asks the network; the answer reaches `callback` on the worker thread, with the ad or
    // with the error. A request the network never answers never calls back.
    template <class Ad>
    static void LoadAs(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                       std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> callback) {
        SimulatedAdNetwork& network = SimulatedAdNetwork::Get();
        SimulatedAdNetwork::LoadAnswer answer = network.AnswerLoad(format, adUnitId, request);
        if (!answer.answered || !callback) return;
        std::shared_ptr<Ad> ad;
        if (!answer.error) ad = std::shared_ptr<Ad>(new Ad(adUnitId, answer.creative, answer.response));
        network.Deliver(answer.delay, [callback = std::move(callback), ad, error = answer.error] { callback(ad, error); });
    }

private:
    void Fail(AdErrorCode code, const std::string& message);

    AdFormat format_;
    std::string adUnitId_;
    AdCreative creative_;
    ResponseInfo response_;
    bool shown_ = false;
    bool destroyed_ = false;
    Ref<AdScreen> screen_;
};
