#pragma once
// The map and mode selection's own measures and colours (its buttons, icons and bars come
// from the UI kit): the tile row, the highlight frame, the mode tiles' kit colours, the mini
// road and the generated map pictures it shows.
#include <array>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiKit.h"

namespace MapViewStyle {
// Screen and bars.
inline constexpr Color kBackdrop{0.07f, 0.09f, 0.13f, 1};
inline constexpr Color kBackdropGlow{0.16f, 0.22f, 0.34f, 1};   // the lighter band behind the tiles
inline constexpr Color kBar{0.03f, 0.04f, 0.07f, 0.85f};
inline constexpr Color kMuted{0.72f, 0.76f, 0.84f, 1};
inline constexpr Color kSmall{0.20f, 0.26f, 0.38f, 1};   // a tile before its picture is on
// Tiles.
inline constexpr Vector2 kTile{180, 240};
inline constexpr float kTileGap = 18;
inline constexpr float kTileY = -6;                              // the row's offset from the centre
inline constexpr float kFrame = 5;                               // highlight bar thickness
inline constexpr float kFrameOut = 7;                            // how far the highlight stands out
inline constexpr Color kBanner{0.02f, 0.03f, 0.06f, 0.72f};      // the name band over a map picture
inline constexpr Color kLockShade{0, 0, 0, 0.18f};               // over the whole of a locked tile
// The mode tiles' kit colours, by ModeType.
inline constexpr std::array<UiKit::Style, 4> kModeStyle = {
    {UiKit::Style::Sky, UiKit::Style::Stop, UiKit::Style::Amber, UiKit::Style::Go}};
inline constexpr Color kAsphalt{0.16f, 0.17f, 0.19f, 1};
inline constexpr Color kLaneLine{0.92f, 0.92f, 0.88f, 1};
inline constexpr Color kBadge{0.07f, 0.07f, 0.09f, 1};   // the mode's mark over its lanes
// Generated pictures under the assets' "Sprites/" folder.
inline constexpr const char* kTilePicture = "MapTile";   // + map id
inline constexpr const char* kLoadPicture = "MapLoad";   // + map id
inline constexpr const char* kShutter = "Shutter";
}  // namespace MapViewStyle
