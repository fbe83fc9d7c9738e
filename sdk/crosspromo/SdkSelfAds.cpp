/*
 * Builds banner and icon units from templates and keeps a game on show in each. A factory call
 * clones the template, places it and adds the SdkSelfAds component; Show then hands over the
 * callbacks, the supplier of games and the interval. From there Update does the work: once the
 * interval has passed it asks the supplier for a game, stores it in m_SelfAd and writes its
 * picture and name into the children. The button's listener reads the same m_SelfAd when tapped.
 * Until Show is called there is no supplier, so Update finds no game.
 */
#include "sdk/crosspromo/SdkSelfAds.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/crosspromo/IconAni.h"
#include "sdk/crosspromo/SelfAd.h"
#include "sdk/crosspromo/SelfAdsPanel.h"
#include "sdk/crosspromo/SelfAdsTemplates.h"
#include "sdk/tools/SdkTools.h"

using QbSDK::Ad::AdState;

void SetAnchor(RectTransform* rect, AnchorPresets allign, int offsetX, int offsetY) {
    if (!rect) return;
    rect->anchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    struct Anchors {
        Vector2 min, max;
    };
    // Rows are indexed by the enum's value, so their order must match AnchorPresets; the
    // BottomStretch row has to stay, or the rows after it would shift.
    static constexpr Anchors kTable[] = {
        {{0, 1}, {0, 1}},         {{0.5f, 1}, {0.5f, 1}},   {{1, 1}, {1, 1}},       {{0, 0.5f}, {0, 0.5f}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}}, {{0, 0}, {0, 0}},     {{0.5f, 0}, {0.5f, 0}},
        {{1, 0}, {1, 0}},         {{0, 0}, {0, 0}} /* BottomStretch: unchanged */,
        {{0, 0}, {0, 1}},         {{1, 0}, {1, 1}},         {{0.5f, 0}, {0.5f, 1}}, {{0, 1}, {1, 1}},
        {{0, 0.5f}, {1, 0.5f}},   {{0, 0}, {1, 0}},         {{0, 0}, {1, 1}},
    };
    int index = static_cast<int>(allign);
    // Tested before indexing, since an enum can carry a number outside the table. The offset above
    // is already applied, so BottomStretch still moves the rect.
    if (index < 0 || index > static_cast<int>(AnchorPresets::StretchAll) || allign == AnchorPresets::BottomStretch) return;
    rect->anchorMin(kTable[index].min);
    rect->anchorMax(kTable[index].max);
}

namespace {
GameObject* InstantiateUnit(const char* path, Transform* parent) {
    // Registers before looking up, so no caller has to do it first.
    SelfAdsTemplates::Register();
    const Template* t = Resources::LoadTemplate(path);
    if (!t) {
        Debug::LogError(std::string("SelfAds: No ") + path);
        return nullptr;
    }
    return Instantiate(*t, parent, false);
}
}  // namespace

SdkSelfAds* SdkSelfAds::CreateSelfAdBanner(BannerPosition position, BannerSize bannerSize, Transform* parent,
                                           Vector3 scale) {
    GameObject* go =
        InstantiateUnit(bannerSize == BannerSize::Banner ? kBannerTemplate : kMediumRectangleTemplate, parent);
    if (!go) return nullptr;
    go->transform()->localPosition({0, 0, 0});
    go->transform()->localScale({1, 1, 1});
    RectTransform* rt = RectTransform::Of(go);
    // Pivot and anchors sit on the same edge, so a zero offset lays the unit flush against it: for
    // TOP the unit's own top centre (0.5, 1) meets the parent's top centre.
    switch (position) {
        case BannerPosition::TOP:
            rt->pivot({0.5f, 1});
            SetAnchor(rt, AnchorPresets::TopCenter);
            break;
        case BannerPosition::BOTTOM:
            rt->pivot({0.5f, 0});
            SetAnchor(rt, AnchorPresets::BottomCenter);
            break;
        case BannerPosition::CENTER:
            rt->pivot({0.5f, 0.5f});
            SetAnchor(rt, AnchorPresets::MiddleCenter);
            break;
    }
    go->transform()->localScale(scale);
    SdkSelfAds* unit = go->AddComponent<SdkSelfAds>();
    // Must be set before the first Update, which chooses between the icon and the large picture by
    // it.
    unit->_BannerSize = bannerSize;
    return unit;
}

SdkSelfAds* SdkSelfAds::CreateSelfAdIcon(AnchorPresets anchorPresets, Vector2 pos, Transform* parent, Vector3 scale) {
    GameObject* go = InstantiateUnit(kIconTemplate, nullptr);
    if (!go) return nullptr;
    go->transform()->position({0, 0, 0});
    go->transform()->SetParent(parent, false);
    go->transform()->localScale(scale);
    // The casts drop the fraction toward zero: a pos of (12.7, -3.9) becomes the offset (12, -3).
    SetAnchor(RectTransform::Of(go), anchorPresets, static_cast<int>(pos.x), static_cast<int>(pos.y));
    Vector3 local = go->transform()->localPosition();
    go->transform()->localPosition({local.x, local.y, 0});
    if (!go->GetComponent<IconAni>()) go->AddComponent<IconAni>();
    SdkSelfAds* unit = go->AddComponent<SdkSelfAds>();
    unit->_BannerSize = BannerSize::Banner;
    return unit;
}

// A later call replaces the callbacks, supplier and interval but leaves preTime alone, so a unit
// that has already refreshed asks the new supplier only when refreshTime has passed since then.
// The impression is reported once per call, not for each game drawn afterwards.
void SdkSelfAds::Show(ActionAdState actionAdState, std::function<void(std::shared_ptr<SelfAd>)> btnClickAction,
                      float refreshTime, ::GetSelfAd refreshGetSelfAd) {
    m_ActionAdState = std::move(actionAdState);
    m_refreshGetSelfAd = std::move(refreshGetSelfAd);
    m_RefreshTime = refreshTime;
    if (Button* button = gameObject()->GetComponent<Button>()) {
        // Without this a second Show would add a second listener, and one tap would be handled
        // twice.
        button->onClick.RemoveAllListeners();
        Ref<SdkSelfAds> self(this);
        button->onClick.AddListener([self, click = std::move(btnClickAction)] {
            if (!self) return;
            if (self->m_ActionAdState) self->m_ActionAdState(AdState::OnAdClick);
            // A tap while no game is held has already reported OnAdClick but opens nothing.
            if (self->m_SelfAd && click) click(self->m_SelfAd);
        });
    }
    Debug::Log("SelfAds: RefreshTime: " + NumberFormat::Float(refreshTime));
    if (m_ActionAdState) m_ActionAdState(AdState::OnAdDidRecordImpression);
}

void SdkSelfAds::Update() {
    float now = Time::realtimeSinceStartup();
    // preTime starts at the lowest float, so the first difference is huge and the first Update
    // refreshes at once. With an interval of 10 and a refresh at 25, the next comes in the first
    // frame after 35.
    if (now - preTime <= m_RefreshTime) return;
    // Stamped before the draw, so a supplier with nothing to give is asked again after the
    // interval and not in every frame.
    preTime = now;
    m_SelfAd = m_refreshGetSelfAd ? m_refreshGetSelfAd() : nullptr;
    if (!m_SelfAd) return;
    if (Transform* icon = transform()->Find("ImgIcon"))
        SelfAdsPanel::ShowSprite(icon->gameObject()->GetComponent<Image>(),
                                 _BannerSize == BannerSize::MediumRectangle
                                     ? m_SelfAd->GetSpriteImage(SelfAd::kDefaultImage1)
                                     : m_SelfAd->GetSpriteIcon());
    if (Transform* name = transform()->Find("TxtName"))
        if (auto* text = name->gameObject()->GetComponent<::Text>()) text->text(m_SelfAd->Name);
}
