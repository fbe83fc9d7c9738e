/*
 * Runs the interstitial units: a request decides by a countdown whether it loads, and Show opens a
 * panel whose reports come back as AdBase steps. InterstitialCenter reuses this flow and replaces
 * just the countdown test and the panel opened.
 */
#include "sdk/crosspromo/units/Interstitial.h"

#include "sdk/crosspromo/SelfAdsMgr.h"

namespace QbSDK::Ad::SelfAds {

Interstitial::Interstitial(int32_t id, std::string adUnitId, bool isNpa, int32_t initShowCd)
    : AdBase(id, std::move(adUnitId), isNpa, nullptr), m_InitShowCd(initShowCd), m_ShowCd(initShowCd) {
    ADType(ADType::Itt);
}

// With m_InitShowCd at 1, the first request finds 1, lowers it to 0 and is refused; the second
// finds 0, resets it to 1 and loads; the third is refused again.
bool Interstitial::TakeLoad() {
    if (m_ShowCd != 0) {
        --m_ShowCd;
        return false;
    }
    m_ShowCd = m_InitShowCd;
    return true;
}

// This unit starts with both counts at 0, so the reset writes 0 again and requests keep loading.
bool InterstitialCenter::TakeLoad() {
    if (m_ShowCd > 0) {
        --m_ShowCd;
        return false;
    }
    m_ShowCd = m_InitShowCd;
    return true;
}

void Interstitial::RequestAd() {
    CreateAd();
    std::string id = std::to_string(Id());
    // Decided here rather than in the posted step, so the countdown moves exactly once per
    // request, in request order.
    bool loaded = TakeLoad();
    PostTo<Interstitial>(weak_from_this(), [loaded, id](Interstitial& u) {
        if (loaded)
            u.LoadedStep("AD: Interstitial AdLoaded, Id:" + id);
        else
            u.FailedToLoadStep();
    });
}

ActionAdState Interstitial::StateCallback() {
    std::weak_ptr<AdBase> self = weak_from_this();
    std::string id = std::to_string(Id());
    // Holds the unit weakly, so an open panel doesn't prolong its life.
    return [self, id](Ad::AdState state) {
        if (state == Ad::AdState::OnAdClosed)
            PostTo<Interstitial>(self, [id](Interstitial& u) { u.ClosedStep("AD: Interstitial AdClosed, Id:" + id); });
        else if (state == Ad::AdState::OnAdDidRecordImpression)
            PostTo<Interstitial>(self, [id](Interstitial& u) {
                u.ImpressionStep("AD: Interstitial AdDidRecordImpression, Id:" + id);
            });
    };
}

void Interstitial::Show(const std::string& adPos) {
    AdBase::Show(adPos);
    OpenPanel(StateCallback());
}

void Interstitial::OpenPanel(ActionAdState callback) { SelfAdsMgr::Instance()->ShowFullSelfAds(std::move(callback), {}, 10); }

void InterstitialCenter::OpenPanel(ActionAdState callback) {
    SelfAdsMgr::Instance()->ShowFullCenterSelfAds(std::move(callback), {}, 10);
}

}  // namespace QbSDK::Ad::SelfAds
