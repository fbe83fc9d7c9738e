/*
 * Carries a banner from its request to a strip on the screen. LoadAd delivers the network's answer
 * to the events and, on success, queues ApplyLoaded for the main thread, which builds the strip.
 * Show, Hide and ApplyLoaded all end in Place, which works out visibility from the same flags, so
 * they may come in any order. Pending work holds the view weakly, so releasing the view drops it.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerStrip.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Engine.h"

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(adUnitId, size, position));
}

BannerView::~BannerView() {
    // The action captures its own reference to the strip, not the view, which is gone by the time
    // it runs.
    if (strip_) MobileAdsEventExecutor::ExecuteInUpdate([strip = strip_] {
            if (strip) ::Destroy(strip->gameObject());
        });
}

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) return;
    SimulatedAdNetwork& network = SimulatedAdNetwork::Get();
    SimulatedAdNetwork::LoadAnswer answer = network.AnswerLoad(AdFormat::Banner, adUnitId_, request);
    // A request without an answer raises neither the loaded nor the failed event.
    if (!answer.answered) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    network.Deliver(answer.delay, [weak, answer] {
        auto self = weak.lock();
        if (!self) return;
        if (answer.error) {
            self->OnBannerAdLoadFailed.Invoke(*answer.error);
            return;
        }
        // The strip is made on the main thread; it is in place by the time the owner, told
        // below, gets there in turn.
        MobileAdsEventExecutor::ExecuteInUpdate([weak, creative = answer.creative] {
            if (auto view = weak.lock()) view->ApplyLoaded(creative);
        });
        self->OnBannerAdLoaded.Invoke();
        self->OnAdImpressionRecorded.Invoke();
    });
}

void BannerView::ApplyLoaded(const AdCreative& creative) {
    // Destroy may have run while this call was queued; building a strip now would leave it on the
    // screen with nobody to remove it.
    if (destroyed_) return;
    loaded_ = true;
    // A repeated load replaces the earlier strip instead of stacking a second one over it.
    if (strip_) ::Destroy(strip_->gameObject());
    std::weak_ptr<BannerView> weak = weak_from_this();
    // A strong pointer here would let the strip keep its view alive, and the destructor that
    // removes the strip would not run.
    strip_ = BannerStrip::Create(size_, position_, creative, [weak] {
        if (auto view = weak.lock())
            SimulatedAdNetwork::Get().Deliver(0, [view] { view->OnAdClicked.Invoke(); });
    });
    Place();
}

void BannerView::Show() {
    // Before a load has filled there is no strip; the flag is kept and takes effect when
    // ApplyLoaded calls Place.
    hidden_ = false;
    Place();
}

void BannerView::Hide() {
    hidden_ = true;
    Place();
}

void BannerView::Destroy() {
    // Permanent: later calls to LoadAd return at once, and a load already under way can no longer
    // put up a strip.
    destroyed_ = true;
    loaded_ = false;
    if (strip_) ::Destroy(strip_->gameObject());
    strip_.reset();
}

bool BannerView::IsVisible() const { return strip_ && strip_->gameObject()->activeSelf(); }

void BannerView::Place() {
    if (strip_) strip_->gameObject()->SetActive(loaded_ && !hidden_ && !destroyed_);
}
