/*
 * Loads, shows and disposes of full-screen interstitials for one unit. A request retires the old
 * objects and starts an asynchronous load; its result is posted to the unit, where Loaded stores
 * the object and subscribes to its events. Those events become steps of the base class. On close
 * the object moves from m_InterstitialAd to m_TmpInterstitialAd, where it waits for the next
 * request to retire it.
 */
#include "sdk/ads/Interstitial.h"

#include "platform/ads/InterstitialAd.h"
#include "platform/core/Debug.h"
#include "sdk/ads/BoolText.h"
#include "sdk/tools/MainThreadExecuter.h"

namespace QbSDK::Ad {

namespace {
// The pointer is taken by value so that the suspended coroutine itself keeps the object alive
// through the wait.
Routine ReleaseLater(std::shared_ptr<InterstitialAd> ad) {
    co_await WaitForSecondsRealtime(Interstitial::kRetireSeconds);
    ad->Destroy();
}
}  // namespace

Interstitial::Interstitial(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd)
    : AdBase(id, std::move(adUnitId), isNpa, nextAd) {
    ADType(Ad::ADType::Itt);
}

bool Interstitial::IsLoadedFromAdInstance() const {
    bool loaded = m_InterstitialAd && m_InterstitialAd->CanShowAd();
    Debug::Log(std::string("AD: Interstitial Check IsLoaded : ") + BoolText(loaded) + " , Id:" + std::to_string(Id()));
    return loaded;
}

void Interstitial::Retire(std::shared_ptr<InterstitialAd> ad) {
    if (ad) MainThreadExecuter::executeCoroutine(ReleaseLater(std::move(ad)));
}

void Interstitial::RequestAd() {
    CreateAd();
    // Both slots are emptied before the load starts, so while it runs the unit holds no object
    // that could be shown.
    Retire(std::move(m_InterstitialAd));
    Retire(std::move(m_TmpInterstitialAd));
    m_InterstitialAd.reset();
    m_TmpInterstitialAd.reset();
    // The load callback holds the unit weakly, so a pending load does not keep a discarded unit
    // alive.
    std::weak_ptr<AdBase> self = weak_from_this();
    std::string id = std::to_string(Id());
    InterstitialAd::Load(AdUnitId(), GetAdRequest(), [self, id](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        // A missing object counts as a failure even without an error; the message then reads
        // "None".
        if (error || !ad) {
            Debug::LogError("interstitial ad failed to load an ad with error : " + (error ? error->ToString() : "None"));
            PostTo<Interstitial>(self, [error, id](Interstitial& u) {
                u.FailedToLoadStep("AD: Interstitial AdFailedToLoad with message: " + (error ? error->ToString() : "None") +
                                       " Id:" + id,
                                   error);
            });
            return;
        }
        // Capturing the pointer by value keeps the new object alive until Loaded has run on the
        // unit.
        PostTo<Interstitial>(self, [ad](Interstitial& u) { u.Loaded(ad); });
        Debug::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
    });
}

void Interstitial::Loaded(std::shared_ptr<InterstitialAd> ad) {
    m_InterstitialAd = ad;
    std::weak_ptr<AdBase> self = weak_from_this();
    // The handlers below are stored in the object itself, so a strong pointer in them would make
    // it own itself and never be freed.
    std::weak_ptr<InterstitialAd> object = ad;
    std::string id = std::to_string(Id());
    ad->OnAdPaid.Subscribe([](AdValue value) {
        Debug::Log("Interstitial ad paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".");
    });
    ad->OnAdImpressionRecorded.Subscribe([self, id] {
        Debug::Log("Interstitial ad recorded an impression.");
        PostTo<Interstitial>(self, [id](Interstitial& u) { u.ImpressionStep("AD: Interstitial AdDidRecordImpression, Id:" + id); });
    });
    ad->OnAdClicked.Subscribe([] { Debug::Log("Interstitial ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Subscribe([self, id] {
        Debug::Log("Interstitial ad full screen content opened.");
        PostTo<Interstitial>(self, [id](Interstitial& u) { u.OpeningStep("AD: Interstitial AdOpening, Id:" + id); });
    });
    ad->OnAdFullScreenContentClosed.Subscribe([self, object, id] {
        Debug::Log("Interstitial ad full screen content closed.");
        PostTo<Interstitial>(self, [object, id](Interstitial& u) {
            // Only the object still held is moved aside. If a newer load has replaced it, a late
            // close leaves the new object untouched, yet the closed step is still reported. The
            // move comes before that step, so a listener that checks the unit no longer finds the
            // closed object ready to show.
            if (auto closed = object.lock(); closed && closed == u.m_InterstitialAd) u.m_TmpInterstitialAd = std::move(u.m_InterstitialAd);
            u.ClosedStep("AD: Interstitial AdClosed, Id:" + id);
        });
    });
    ad->OnAdFullScreenContentFailed.Subscribe([self, object, id](AdError error) {
        Debug::LogError("Interstitial ad failed to open full screen content with error : " + error.ToString());
        PostTo<Interstitial>(self, [object, id, error](Interstitial& u) {
            if (auto failed = object.lock(); failed && failed == u.m_InterstitialAd) {
                u.m_InterstitialAd.reset();
                // Without its object the unit has nothing left to show: it must not read as
                // loaded, or no request would ever replace it.
                u.AdLoadState(Ad::AdState::OnAdFailedShow);
            }
            u.FailedToShowStep("AD: Interstitial FailedToShow, Id:" + id + ", Error: " + error.ToString(), error);
        });
    });
    // Reported last, so that a listener which shows the ad at once finds the object stored and its
    // events connected.
    LoadedStep("AD: Interstitial AdLoaded, Id:" + id);
}

void Interstitial::Show(const std::string& adPos) {
    AdBase::Show(adPos);
    if (m_InterstitialAd) m_InterstitialAd->Show();
}

}  // namespace QbSDK::Ad
