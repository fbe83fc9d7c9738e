/*
 * Runs the single show of a full-screen ad. Present refuses an ad that is destroyed or used, then
 * opens the screen with handlers that turn its clicks, reward and close into notifications.
 * Failures and events alike go through the network's Deliver rather than being raised inside the
 * call. The handlers own the ad, and the screen drops them when it finishes, which ends that
 * ownership.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdScreen.h"

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, AdCreative creative, ResponseInfo response)
    : format_(format), adUnitId_(std::move(adUnitId)), creative_(std::move(creative)), response_(std::move(response)) {}

void FullScreenAd::Fail(AdErrorCode code, const std::string& message) {
    // Holding the ad in the task keeps it alive until the error is raised, even if the caller
    // drops it straight after the show.
    SimulatedAdNetwork::Get().Deliver(0, [self = shared_from_this(), error = AdError(code, message)] {
        self->OnAdFullScreenContentFailed.Invoke(error);
    });
}

void FullScreenAd::Present(std::function<void()> onEarned) {
    SimulatedAdNetwork& network = SimulatedAdNetwork::Get();
    // Both state checks come before the failure draw, so a refused show does not use up a draw.
    if (destroyed_) return Fail(AdErrorCode::AdNotReady, "The ad has been destroyed.");
    if (shown_) return Fail(AdErrorCode::AdAlreadyUsed, "The ad has already been shown.");
    // A failed show leaves the ad unused: it can be shown again.
    if (network.DrawShowFailure()) return Fail(AdErrorCode::InternalError, "The ad could not be shown.");
    // Set before the screen opens, so from here CanShowAd is false and a second show fails as
    // already used.
    shown_ = true;

    // The screen holds the ad until it closes, so its last notifications always arrive.
    auto self = shared_from_this();
    AdScreen::Handlers handlers;
    handlers.clicked = [self] {
        SimulatedAdNetwork::Get().Deliver(0, [self] { self->OnAdClicked.Invoke(); });
    };
    // Interstitial and app-open ads pass null and get no earned handler. Rewarded ads always pass
    // a callable, so their reward is counted even when the game gave no callback.
    if (onEarned) {
        handlers.earned = [onEarned] {
            SimulatedAdNetwork& n = SimulatedAdNetwork::Get();
            n.CountRewardEarned();
            n.Deliver(0, onEarned);
            // When a delay is drawn, the same callback is delivered a second time after it, so
            // whoever grants the reward must tolerate repeats.
            if (auto later = n.DrawDuplicateReward()) n.Deliver(*later, onEarned);
        };
    }
    handlers.closed = [self] {
        SimulatedAdNetwork::Get().Deliver(0, [self] { self->OnAdFullScreenContentClosed.Invoke(); });
    };
    const AdNetworkSettings& settings = SimulatedAdNetwork::Settings();
    screen_ = AdScreen::Open(format_, creative_, settings.CountdownSeconds(format_), settings.viewer, std::move(handlers));

    network.CountAdOpened();
    AdValue paid = network.DrawPaidValue();
    // Opening the screen calls none of the handlers, so these three are queued ahead of any click,
    // reward or close.
    network.Deliver(0, [self] { self->OnAdFullScreenContentOpened.Invoke(); });
    network.Deliver(0, [self] { self->OnAdImpressionRecorded.Invoke(); });
    network.Deliver(0, [self, paid] { self->OnAdPaid.Invoke(paid); });
}
