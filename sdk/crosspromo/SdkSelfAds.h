#pragma once
// A banner or icon unit: its own button shows one game (child "ImgIcon": the icon for
// Banner, the large picture for MediumRectangle; optional child "TxtName": the name), a new
// draw every m_RefreshTime seconds of real time while its object is active.
#include <functional>
#include <limits>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "sdk/crosspromo/SelfAdsTypes.h"

class RectTransform;
class SelfAd;
class Transform;

// Places `rect` at (offsetX, offsetY) from the anchors of the preset; BottomStretch and
// values above StretchAll leave the anchors as they are.
void SetAnchor(RectTransform* rect, AnchorPresets allign, int offsetX = 0, int offsetY = 0);

class SdkSelfAds : public Behaviour {
public:
    static constexpr const char* kBannerTemplate = "SelfAds/BtnBannerSelfAds1";
    static constexpr const char* kMediumRectangleTemplate = "SelfAds/BtnBannerSelfAds2";
    static constexpr const char* kIconTemplate = "SelfAds/BtnIconSelfAds";

    static SdkSelfAds* CreateSelfAdBanner(BannerPosition position, BannerSize bannerSize, Transform* parent, Vector3 scale);
    static SdkSelfAds* CreateSelfAdIcon(AnchorPresets anchorPresets, Vector2 pos, Transform* parent, Vector3 scale);

    void Show(ActionAdState actionAdState, std::function<void(std::shared_ptr<SelfAd>)> btnClickAction, float refreshTime,
              ::GetSelfAd refreshGetSelfAd);
    void Update() override;

    BannerSize _BannerSize = BannerSize::Banner;
    const std::shared_ptr<SelfAd>& CurrentSelfAd() const { return m_SelfAd; }

private:
    ActionAdState m_ActionAdState;
    ::GetSelfAd m_refreshGetSelfAd;
    float m_RefreshTime = 10;               // seconds of real time between games
    std::shared_ptr<SelfAd> m_SelfAd;       // the game on show
    float preTime = std::numeric_limits<float>::lowest();   // real time of the last refresh
};
