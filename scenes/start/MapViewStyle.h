#pragma once
// The look of the map and mode selection in one place: colours, sizes and the generated
// pictures it uses, so a shared UI kit can replace them without touching the layout. Its
// buttons are dressed like the other menu screens' (MenuStyle).
#include <array>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace MapViewStyle {
// Screen and bars.
inline constexpr Color kBackdrop{0.07f, 0.09f, 0.13f, 1};
inline constexpr Color kBackdropGlow{0.16f, 0.22f, 0.34f, 1};   // the lighter band behind the tiles
inline constexpr Color kBar{0.03f, 0.04f, 0.07f, 0.85f};
inline constexpr Color kTitle{1, 1, 1, 1};
inline constexpr Color kGold{1.0f, 0.82f, 0.22f, 1};
inline constexpr Color kMuted{0.72f, 0.76f, 0.84f, 1};
inline constexpr Color kSmall{0.20f, 0.26f, 0.38f, 1};   // a tile before its picture is on
// Tiles.
inline constexpr Vector2 kTile{180, 240};
inline constexpr float kTileGap = 18;
inline constexpr float kTileY = -6;                              // the row's offset from the centre
inline constexpr float kFrame = 5;                               // highlight bar thickness
inline constexpr float kFrameOut = 7;                            // how far the highlight stands out
inline constexpr Color kHighlight{1.0f, 0.80f, 0.20f, 1};
inline constexpr Color kBanner{0.02f, 0.03f, 0.06f, 0.72f};      // the name band over a map picture
inline constexpr Color kLockShade{0, 0, 0, 0.18f};               // over the whole of a locked tile
// The mode tiles' colours, by ModeType.
inline constexpr std::array<Color, 4> kModeTint = {{{0.13f, 0.42f, 0.72f, 1},
                                                    {0.70f, 0.22f, 0.22f, 1},
                                                    {0.82f, 0.52f, 0.08f, 1},
                                                    {0.18f, 0.58f, 0.36f, 1}}};
inline constexpr Color kAsphalt{0.16f, 0.17f, 0.19f, 1};
inline constexpr Color kLaneLine{0.92f, 0.92f, 0.88f, 1};
inline constexpr Color kBadge{0.07f, 0.07f, 0.09f, 1};   // the mode's mark over its lanes
// The loader.
inline constexpr Color kBarTrack{0, 0, 0, 0.6f};
inline constexpr Color kBarFill{1.0f, 0.72f, 0.18f, 1};
// Generated pictures under the assets' "Sprites/" folder.
inline constexpr const char* kTilePicture = "MapTile";   // + map id
inline constexpr const char* kLoadPicture = "MapLoad";   // + map id
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kLock = "Lock";
inline constexpr const char* kVideo = "Video";
inline constexpr const char* kShutter = "Shutter";
}  // namespace MapViewStyle
