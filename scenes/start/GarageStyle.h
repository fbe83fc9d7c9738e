#pragma once
// The garage's own colours and sizes (its buttons, plates, icons and bars come from the UI
// kit): the text on its dark plates, the statistic bars' tints, the paints of the colour
// page, and the discs its paint swatches and the picker's cursor are drawn as.
#include <memory>

#include "platform/math/Color.h"

class Sprite;

namespace GarageStyle {
// Text on the garage's dark plates.
inline constexpr Color kInk{0.96f, 0.97f, 1.0f, 1};
inline constexpr Color kInkDim{0.66f, 0.71f, 0.80f, 1};   // labels
// The statistic bars, top speed to acceleration.
inline constexpr Color kSpeedBar{1.0f, 0.36f, 0.22f, 1};
inline constexpr Color kBrakeBar{0.98f, 0.80f, 0.20f, 1};
inline constexpr Color kFuelBar{0.26f, 0.80f, 1.0f, 1};
inline constexpr Color kAccBar{0.45f, 0.92f, 0.40f, 1};

// Font sizes.
inline constexpr int kTitleSize = 26;
inline constexpr int kLabelSize = 15;

// The fixed paints of the colour page, in the order of its buttons.
inline constexpr Color kPaints[] = {
    {0.80f, 0.06f, 0.08f, 1}, {1.0f, 0.45f, 0.05f, 1}, {1.0f, 0.82f, 0.10f, 1}, {0.15f, 0.66f, 0.22f, 1},
    {0.05f, 0.60f, 0.72f, 1}, {0.10f, 0.25f, 0.80f, 1}, {0.45f, 0.15f, 0.70f, 1}, {0.95f, 0.40f, 0.65f, 1},
    {0.95f, 0.95f, 0.96f, 1}, {0.55f, 0.57f, 0.60f, 1}, {0.10f, 0.10f, 0.11f, 1},
};

// A disc of `diameter` units with a ring of `ring` units in `edge`, drawn at twice the size
// for sharp edges when first asked for and kept.
std::shared_ptr<Sprite> Disc(float diameter, Color fill, Color edge = Color::clear(), float ring = 0);
}  // namespace GarageStyle
