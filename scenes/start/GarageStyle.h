#pragma once
// The garage's look in one place: its colours, the sizes its layouts share and the
// pictures its widgets wear (rounded panels and buttons with a soft gradient, discs for
// coins and swatches), drawn in code when first asked for and kept. Swapping these for a
// shared UI kit's sprites touches only this file and its .cpp.
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Button;
class Image;
class Sprite;
class Text;
class Transform;

namespace GarageStyle {
// Palette.
inline constexpr Color kInk{0.96f, 0.97f, 1.0f, 1};            // text on dark panels
inline constexpr Color kInkDim{0.66f, 0.71f, 0.80f, 1};        // labels
inline constexpr Color kPanelTop{0.13f, 0.16f, 0.23f, 0.92f};  // panels, a darker blue-grey downwards
inline constexpr Color kPanelBottom{0.07f, 0.08f, 0.12f, 0.92f};
inline constexpr Color kPanelEdge{0.36f, 0.44f, 0.60f, 0.9f};
inline constexpr Color kAccent{1.0f, 0.55f, 0.12f, 1};         // the garage's orange
inline constexpr Color kAccentDark{0.86f, 0.30f, 0.05f, 1};
inline constexpr Color kGo{0.30f, 0.80f, 0.35f, 1};            // buy and go on
inline constexpr Color kGoDark{0.10f, 0.52f, 0.20f, 1};
inline constexpr Color kCool{0.26f, 0.55f, 0.95f, 1};          // secondary buttons
inline constexpr Color kCoolDark{0.12f, 0.28f, 0.66f, 1};
inline constexpr Color kGold{1.0f, 0.82f, 0.22f, 1};
inline constexpr Color kBarBack{0.02f, 0.03f, 0.05f, 0.85f};
// The statistic bars, top speed to acceleration.
inline constexpr Color kSpeedBar{1.0f, 0.36f, 0.22f, 1};
inline constexpr Color kBrakeBar{0.98f, 0.80f, 0.20f, 1};
inline constexpr Color kFuelBar{0.26f, 0.80f, 1.0f, 1};
inline constexpr Color kAccBar{0.45f, 0.92f, 0.40f, 1};

// Font sizes.
inline constexpr int kTitleSize = 26;
inline constexpr int kLabelSize = 15;
inline constexpr int kButtonSize = 17;

// The fixed paints of the colour page, in the order of its buttons.
inline constexpr Color kPaints[] = {
    {0.80f, 0.06f, 0.08f, 1}, {1.0f, 0.45f, 0.05f, 1}, {1.0f, 0.82f, 0.10f, 1}, {0.15f, 0.66f, 0.22f, 1},
    {0.05f, 0.60f, 0.72f, 1}, {0.10f, 0.25f, 0.80f, 1}, {0.45f, 0.15f, 0.70f, 1}, {0.95f, 0.40f, 0.65f, 1},
    {0.95f, 0.95f, 0.96f, 1}, {0.55f, 0.57f, 0.60f, 1}, {0.10f, 0.10f, 0.11f, 1},
};

// A rounded rectangle of `size` units, corners of `radius`, shaded from `top` to `bottom`
// with an `edge` line of `edgeWidth` units; drawn at twice the size for sharp edges.
std::shared_ptr<Sprite> Rounded(Vector2 size, float radius, Color top, Color bottom, Color edge = Color::clear(),
                                float edgeWidth = 0);
// A disc of `diameter` units with a ring of `ring` units in `edge`.
std::shared_ptr<Sprite> Disc(float diameter, Color fill, Color edge = Color::clear(), float ring = 0);

// A starburst of `rays` soft rays in `color`, fading out from the middle.
std::shared_ptr<Sprite> Burst(float diameter, int rays, Color color);

// A dark rounded panel sized to the image's rectangle.
void Panel(Image* img, Vector2 size, float radius = 10);
// A button of `size` in a top/bottom gradient, its label in ink with a drop shadow.
void StyleButton(Button* b, Vector2 size, Color top, Color bottom, float radius = 10);
// A label's drop shadow.
void Shade(Text* t);
}  // namespace GarageStyle
