#pragma once
// The menu screens' look in one place: palette, type sizes and the generated pictures the
// panels are dressed in (rounded plates, buttons, the backdrop). A kit of drawn sprites can
// replace these functions without the panels changing.
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Button;
class Image;
class Sprite;
class Text;

namespace MenuStyle {
// Palette.
inline constexpr Color kInk{0.06f, 0.07f, 0.11f, 1};          // outlines, shadows
inline constexpr Color kPlateTop{0.16f, 0.19f, 0.29f, 1};   // panel plates, top to bottom
inline constexpr Color kPlateBottom{0.08f, 0.09f, 0.15f, 1};
inline constexpr Color kPlateEdge{0.98f, 0.72f, 0.18f, 1};    // amber rim of plates
inline constexpr Color kDim{0, 0, 0, 0.6f};                    // behind a dialog
inline constexpr Color kAccent{1.0f, 0.78f, 0.2f, 1};          // captions, highlights
inline constexpr Color kText{0.96f, 0.96f, 0.98f, 1};
inline constexpr Color kPrimaryTop{1.0f, 0.62f, 0.16f, 1};    // the main call to action
inline constexpr Color kPrimaryBottom{0.86f, 0.27f, 0.08f, 1};
inline constexpr Color kButtonTop{0.30f, 0.37f, 0.55f, 1};    // every other button
inline constexpr Color kButtonBottom{0.17f, 0.21f, 0.34f, 1};
inline constexpr Color kOn{0.35f, 0.92f, 0.45f, 1};
inline constexpr Color kOff{0.92f, 0.32f, 0.26f, 1};
inline constexpr Color kCollected{0.35f, 0.92f, 0.45f, 1};
inline constexpr Color kCover{0.05f, 0.06f, 0.1f, 0.78f};

// Type sizes.
inline constexpr int kTitleSize = 34;
inline constexpr int kButtonSize = 22;
inline constexpr int kBodySize = 18;

enum class ButtonKind { Primary, Normal };

// A rounded plate of `size` canvas units, shaded from `top` to `bottom` with a rim.
std::shared_ptr<Sprite> Plate(Vector2 size, Color top, Color bottom, Color edge, float radius);
// Dresses a button made by the layout: its plate, white tint (the plate carries the
// colours), a bold label with a dark outline.
void Dress(Button* button, Vector2 size, ButtonKind kind = ButtonKind::Normal);
// Dresses an image as a panel plate.
void DressPlate(Image* image, Vector2 size);
// A dark outline around a text, so it reads on any picture.
void Outline(Text* text, float width = 2.0f);
// The menu's backdrop: a highway running into a dusk sky.
std::shared_ptr<Sprite> Backdrop();
}  // namespace MenuStyle
