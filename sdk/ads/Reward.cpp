/*
 * Loads and shows rewarded ads for one unit and passes on each earned reward once. A finished load
 * is posted to the unit, where Loaded stores the object and turns its events into steps of the
 * base class. Show numbers each new show, and the reward callback carries that number to Earned,
 * which compares it with the current one. A close or a failed show makes the unit drop the object.
 */
#include "sdk/ads/Reward.h"

#include "platform/ads/RewardedAd.h"
#include "platform/core/Debug.h"
#include "sdk/ads/BoolText.h"

namespace QbSDK::Ad {

Reward::Reward(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd) : AdBase(id, std::move(adUnitId), isNpa, nextAd) {
    ADType(Ad::ADType::Reward);
}

bool Reward::IsLoadedFromAdInstance() const {
    bool loaded = m_RewardAd && m_RewardAd->CanShowAd();
    Debug::Log(std::string("AD: Reward Check IsLoaded : ") + BoolText(loaded) + " , Id:" + std::to_string(Id()));
    return loaded;
}

// The object already held is left in place during the load; Loaded replaces it only when a new one
// arrives.
void Reward::RequestAd() {
    CreateAd();
    std::weak_ptr<AdBase> self = weak_from_this();
    std::string id = std::to_string(Id());
    RewardedAd::Load(AdUnitId(), GetAdRequest(), [self, id](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        // Either an error or a null object ends the load as a failure, so the code below can use
        // the object freely.
        if (error || !ad) {
            Debug::LogError("Rewarded ad failed to load an ad with error : " + (error ? error->ToString() : "None"));
            PostTo<Reward>(self, [error, id](Reward& u) {
                u.FailedToLoadStep("AD: Reward AdFailedToLoad with message: " + (error ? error->ToString() : "None") + " Id:" + id,
                                   error);
            });
            return;
        }
        Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
        PostTo<Reward>(self, [ad](Reward& u) { u.Loaded(ad); });
    });
}

void Reward::Loaded(std::shared_ptr<RewardedAd> ad) {
    m_RewardAd = ad;
    std::weak_ptr<AdBase> self = weak_from_this();
    // Held weakly, because the object stores these handlers and must not own itself through them.
    std::weak_ptr<RewardedAd> object = ad;
    std::string id = std::to_string(Id());
    // The unit lets go of the object it reports about, if that is still the one it holds.
    auto forget = [object](Reward& u) {
        if (auto o = object.lock(); o && o == u.m_RewardAd) {
            u.m_RewardAd.reset();
            return true;
        }
        return false;
    };
    ad->OnAdPaid.Subscribe([self, id](AdValue value) {
        Debug::Log("Rewarded ad paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".");
        PostTo<Reward>(self, [id](Reward& u) { u.PaidStep("AD: Reward PaidEvent, Id:" + id); });
    });
    ad->OnAdImpressionRecorded.Subscribe([self, id] {
        Debug::Log("Rewarded ad recorded an impression.");
        PostTo<Reward>(self, [id](Reward& u) { u.ImpressionStep("AD: Reward AdDidRecordImpression, Id:" + id); });
    });
    ad->OnAdClicked.Subscribe([] { Debug::Log("Rewarded ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Subscribe([self, id] {
        Debug::Log("Rewarded ad full screen content opened.");
        PostTo<Reward>(self, [id](Reward& u) { u.OpeningStep("AD: Reward AdOpening with message: Id:" + id); });
    });
    ad->OnAdFullScreenContentClosed.Subscribe([self, forget, id] {
        Debug::Log("Rewarded ad full screen content closed.");
        PostTo<Reward>(self, [forget, id](Reward& u) {
            // The object is dropped before the closed step, so a listener checking
            // IsLoadedFromAdInstance gets false for the ad just watched.
            forget(u);
            u.ClosedStep("AD: Reward AdClosed, Id:" + id);
        });
    });
    ad->OnAdFullScreenContentFailed.Subscribe([self, forget, id](AdError error) {
        Debug::LogError("Rewarded ad failed to open full screen content with error : " + error.ToString());
        PostTo<Reward>(self, [forget, id, error](Reward& u) {
            // Without its object the unit has nothing left to show: it must not read as
            // loaded, or no request would ever replace it.
            if (forget(u)) u.AdLoadState(Ad::AdState::OnAdFailedShow);
            u.FailedToShowStep("AD: Reward AdFailedToShow with message: " + error.ToString() + "Id:" + id, error);
        });
    });
    LoadedStep("AD: Reward AdLoaded, Id:" + id);
}

void Reward::Show(const std::string& adPos) {
    AdBase::Show(adPos);
    if (!m_RewardAd) return;
    // Asking again for an ad already on the screen fails; it starts no new show, so the
    // one in progress can still earn its reward.
    if (m_RewardAd->CanShowAd()) {
        // The first show is number 1. After the second begins, a late reward still carrying 1 no
        // longer matches m_Shows, which is 2, and is ignored.
        ++m_Shows;
        m_ShowRewarded = false;
    }
    // The number is copied into the callback, so it keeps naming this show even after m_Shows has
    // moved on.
    uint64_t show = m_Shows;
    std::weak_ptr<AdBase> self = weak_from_this();
    m_RewardAd->Show([self, show](RewardItem) { PostTo<Reward>(self, [show](Reward& u) { u.Earned(show); }); });
}

void Reward::Earned(uint64_t show) {
    // Closing does not change m_Shows, so a reward that arrives after the close but before the
    // next show still counts, provided none was given for that show.
    if (show != m_Shows || m_ShowRewarded) {
        Debug::Log("AD: Reward UserEarnedReward ignored (already rewarded or not the current show), Id:" +
                   std::to_string(Id()));
        return;
    }
    // Set before the step runs, so a second report of the same show is refused even if it arrives
    // while listeners are being told.
    m_ShowRewarded = true;
    RewardStep("AD: Reward UserEarnedReward, Id:" + std::to_string(Id()));
}

}  // namespace QbSDK::Ad
