/*
 * Loads and displays a banner through a platform view that is replaced on each request. A request
 * destroys the old view, creates another, wires its events and only then starts the load. The
 * events are posted back to the unit as steps, and each step first checks that its view is still
 * the one held.
 */
#include "sdk/ads/Banner.h"

#include "platform/ads/BannerView.h"

namespace QbSDK::Ad {

Banner::Banner(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd, AdSize adSize, AdPosition adPosition)
    : AdBase(id, std::move(adUnitId), isNpa, nextAd), m_AdSize(adSize), m_AdPosition(adPosition) {
    ADType(Ad::ADType::Banner);
}

void Banner::RequestAd() {
    CreateAd();
    // The old view is destroyed explicitly, because merely overwriting the pointer would leave its
    // removal to whoever drops the last reference.
    if (m_BannerView) m_BannerView->Destroy();
    m_BannerView = BannerView::Create(AdUnitId(), m_AdSize, m_AdPosition);
    // Reports of a view this unit has since replaced are dropped.
    std::weak_ptr<BannerView> view = m_BannerView;
    // The expired check matters when both sides are null: a dead view locks to null, which would
    // equal the empty m_BannerView of a unit without a view.
    auto current = [view](Banner& b) { return !view.expired() && b.m_BannerView == view.lock(); };
    std::string id = std::to_string(Id());
    std::weak_ptr<AdBase> self = weak_from_this();
    m_BannerView->OnBannerAdLoaded.Subscribe([self, current] {
        PostTo<Banner>(self, [current](Banner& b) {
            if (current(b)) b.LoadedStep(std::nullopt, false);
        });
    });
    m_BannerView->OnBannerAdLoadFailed.Subscribe([self, current, id](AdError error) {
        PostTo<Banner>(self, [current, id, error](Banner& b) {
            if (current(b)) b.FailedToLoadStep("AD: Banner AdFailedToLoad with message: " + error.ToString() + "Id:" + id, error);
        });
    });
    m_BannerView->OnAdFullScreenContentOpened.Subscribe([self, current] {
        PostTo<Banner>(self, [current](Banner& b) {
            if (current(b)) b.OpeningStep(std::nullopt, false);
        });
    });
    m_BannerView->OnAdFullScreenContentClosed.Subscribe([self, current] {
        PostTo<Banner>(self, [current](Banner& b) {
            if (current(b)) b.ClosedStep(std::nullopt, false);
        });
    });
    // Loading starts after the subscriptions, so even an immediate result finds its handlers in
    // place.
    m_BannerView->LoadAd(GetAdRequest());
}

void Banner::Show(const std::string& adPos) {
    AdBase::Show(adPos);
    if (m_BannerView) {
        m_BannerView->Hide();
        m_BannerView->Show();
    }
}

void Banner::Hide() {
    AdBase::Hide();
    if (m_BannerView) m_BannerView->Hide();
}

}  // namespace QbSDK::Ad
