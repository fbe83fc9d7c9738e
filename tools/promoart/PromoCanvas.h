#pragma once
// The finishing steps of the promotion pictures, on plain pixels: titles set in the UI
// font with an outline, a drop shadow and a two-colour fill (optionally slanted for the
// fast games), and the store-icon frame — rounded corners, a shadow underneath, a gloss
// on the upper half and a rim.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

struct PromoPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // rows from the top
};

struct TitleStyle {
    float pixelSize = 48;        // to the em
    Color top = Color::white();  // fill, at the top of the letters
    Color bottom = Color::white();
    Color outline = Color::black();
    float outlineWidth = 3;      // pixels
    Color shadow = {0, 0, 0, 0.5f};
    float shadowOffset = 4;      // pixels down and right
    float slant = 0;             // x shift per pixel up (0.2: a fast italic)
};

// Sets `text` centred on `centreX` with its baseline at `baselineY`; the letters are
// squeezed to fit `maxWidth` when they would not.
void DrawTitle(PromoPicture& pic, const std::string& text, float centreX, float baselineY, float maxWidth,
               const TitleStyle& style);

// An icon of `size` pixels from a square scene: the scene is cut to a rounded square with
// a margin for the shadow, lit from the top and rimmed with `rim`.
PromoPicture FrameIcon(const PromoPicture& scene, Color rim);

std::vector<uint8_t> EncodePng(const PromoPicture& pic);
// Baseline JPEG at quality 90; transparency is dropped.
std::vector<uint8_t> EncodeJpeg(const PromoPicture& pic);
