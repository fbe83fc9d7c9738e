/*
 * Drives a promotion banner from the unit's calls and turns the banner's reports into AdBase
 * steps. RequestAd fetches nothing and just posts the loaded step. The first Show creates the
 * banner; Hide deactivates it but keeps the reference, so a later Show reactivates the same
 * object.
 */
#include "sdk/crosspromo/units/Banner.h"

#include "platform/core/GameObject.h"
#include "sdk/crosspromo/SdkSelfAds.h"
#include "sdk/crosspromo/SelfAdsMgr.h"

namespace QbSDK::Ad::SelfAds {

Banner::Banner(int32_t id, std::string adUnitId, bool isNpa, AdSize adSize, AdPosition adPosition)
    : AdBase(id, std::move(adUnitId), isNpa, nullptr), m_AdSize(adSize), m_AdPosition(adPosition) {
    ADType(ADType::Banner);
}

void Banner::RequestAd() {
    CreateAd();
    std::string id = std::to_string(Id());
    // weak_from_this needs a shared_ptr owner, so the unit must already be held by one when a
    // request is made.
    PostTo<Banner>(weak_from_this(), [id](Banner& u) { u.LoadedStep("AD: Banner AdLoaded, Id:" + id); });
}

void Banner::Show(const std::string& adPos) {
    AdBase::Show(adPos);
    if (m_SdkSelfAds) {
        m_SdkSelfAds->gameObject()->SetActive(true);
        return;
    }
    BannerSize size = m_AdSize == AdSize::MediumRectangle && !(m_AdSize == AdSize::Banner) ? BannerSize::MediumRectangle
                                                                                          : BannerSize::Banner;
    // Any position other than Bottom and Center ends up at TOP.
    BannerPosition position = BannerPosition::TOP;
    if (m_AdPosition == AdPosition::Bottom) position = BannerPosition::BOTTOM;
    if (m_AdPosition == AdPosition::Center) position = BannerPosition::CENTER;
    std::weak_ptr<AdBase> self = weak_from_this();
    std::string id = std::to_string(Id());
    // The callback captures a weak pointer because the unit owns the banner; a shared one could
    // keep both alive. States other than impression and close are ignored.
    m_SdkSelfAds = SelfAdsMgr::Instance()->ShowBannerSelfAdCanvas(
        [self, id](Ad::AdState state) {
            if (state == Ad::AdState::OnAdDidRecordImpression)
                PostTo<Banner>(self, [id](Banner& u) { u.OpeningStep("AD: Banner AdOpened, Id:" + id); });
            else if (state == Ad::AdState::OnAdClosed)
                PostTo<Banner>(self, [id](Banner& u) { u.ClosedStep("AD: Banner AdClosed, Id:" + id); });
        },
        position, size, {}, 10);
}

void Banner::Hide() {
    AdBase::Hide();
    if (m_SdkSelfAds) m_SdkSelfAds->gameObject()->SetActive(false);
}

}  // namespace QbSDK::Ad::SelfAds
