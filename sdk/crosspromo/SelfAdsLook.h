#pragma once
// The promotion panels' look: a store-like palette and the drawn pictures they are dressed
// in (rounded cards, pills, discs), made once per process from code.
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Sprite;

namespace SelfAdsLook {
inline constexpr Color kShade{0.02f, 0.03f, 0.07f, 0.82f};     // behind a panel
inline constexpr Color kCardTop{0.17f, 0.20f, 0.36f, 1};       // panel cards, top to bottom
inline constexpr Color kCardBottom{0.07f, 0.08f, 0.17f, 1};
inline constexpr Color kCardEdge{0.45f, 0.55f, 0.95f, 1};
inline constexpr Color kFrame{0.95f, 0.96f, 1.0f, 1};           // picture frames, banners
inline constexpr Color kFrameBottom{0.80f, 0.83f, 0.92f, 1};
inline constexpr Color kInstallTop{0.36f, 0.86f, 0.40f, 1};     // the store's green button
inline constexpr Color kInstallBottom{0.13f, 0.62f, 0.22f, 1};
inline constexpr Color kExitTop{0.96f, 0.38f, 0.32f, 1};
inline constexpr Color kExitBottom{0.74f, 0.13f, 0.12f, 1};
inline constexpr Color kNeutralTop{0.55f, 0.58f, 0.66f, 1};
inline constexpr Color kNeutralBottom{0.33f, 0.35f, 0.42f, 1};
inline constexpr Color kGold{1.0f, 0.80f, 0.24f, 1};
inline constexpr Color kInk{0.10f, 0.11f, 0.16f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kMuted{0.70f, 0.74f, 0.86f, 1};

// A rounded card of `size` layout units shaded from `top` to `bottom`, with a rim and a
// soft gloss on its upper half.
std::shared_ptr<Sprite> Card(Vector2 size, Color top, Color bottom, Color edge, float radius);
// A card whose corners are half its height.
std::shared_ptr<Sprite> Pill(Vector2 size, Color top, Color bottom);
// A filled disc, or a ring of `thickness` (0: filled).
std::shared_ptr<Sprite> Disc(float diameter, Color color, float thickness = 0);
}  // namespace SelfAdsLook
