#pragma once
// The registered templates of the promotion canvases and units: the more-games canvas, the
// full canvas (full and centred panels), the banner canvas, in a horizontal (1280 × 720)
// and a vertical (720 × 1280) layout each, and the banner, medium-rectangle and icon units.
// Canvases are built hidden; the panels show them.
namespace SelfAdsTemplates {
inline constexpr const char* kMoreCanvasH = "SelfAds/MoreAdsCanvasH";
inline constexpr const char* kMoreCanvasV = "SelfAds/MoreAdsCanvasV";
inline constexpr const char* kMorePanelH = "MoreSelfAdsPanelHorizontal";
inline constexpr const char* kMorePanelV = "MoreSelfAdsPanelVertical";
inline constexpr const char* kFullCanvasH = "SelfAds/FullAdsCanvasH";
inline constexpr const char* kFullCanvasV = "SelfAds/FullAdsCanvasV";
inline constexpr const char* kFullPanelH = "FullSelfAdsPanelHorizontal";
inline constexpr const char* kFullPanelV = "FullSelfAdsPanelVertical";
inline constexpr const char* kCenterPanelH = "FullCenterSelfAdsPanelHorizontal";
inline constexpr const char* kCenterPanelV = "FullCenterSelfAdsPanelVertical";
inline constexpr const char* kBannerCanvasH = "SelfAds/BannerSelfAdsCanvasH";
inline constexpr const char* kBannerCanvasV = "SelfAds/BannerSelfAdsCanvasV";
inline constexpr const char* kBannerParent = "Panel";
// Above the game's screens, below the consent dialogs.
inline constexpr int kSortingOrder = 90;

// Registers every template not registered yet.
void Register();
}  // namespace SelfAdsTemplates
