/*
 * Paints each picture by laying flat shapes over one another on a fresh Painter and returning its
 * pixels. Later shapes cover earlier ones, so the order of the calls is the order of the layers.
 * Measures are fractions of the picture's size, which keeps the proportions the same at any size.
 */
#include "tools/mappics/Icons.h"

#include <cmath>

#include "tools/mappics/Painter.h"

namespace {
const Color kGold(1.0f, 0.80f, 0.20f), kGoldDark(0.80f, 0.52f, 0.08f), kGoldLight(1.0f, 0.93f, 0.55f);
const Color kSteel(0.78f, 0.80f, 0.84f);
}  // namespace

std::vector<uint8_t> PaintCoin(int size) {
    Painter pic(size, size, 4);
    const float c = static_cast<float>(size) * 0.5f, r = c * 0.94f;
    pic.Ellipse(c, c, r, r, kGoldDark);
    // Set a little high, so the dark rim is 0.10 r wide at the top and 0.18 r at the bottom.
    pic.Ellipse(c, c - r * 0.04f, r * 0.86f, r * 0.86f, kGold);
    pic.Ellipse(c, c, r * 0.62f, r * 0.62f, kGoldDark);
    // Set low instead: the inner ring is 0.09 r wide above and 0.03 r below, which makes the
    // middle look sunken.
    pic.Ellipse(c, c + r * 0.03f, r * 0.56f, r * 0.56f, kGold);
    pic.RoundRect(c - r * 0.12f, c - r * 0.36f, c + r * 0.12f, c + r * 0.36f, r * 0.1f, kGoldDark);
    pic.Ellipse(c - r * 0.38f, c - r * 0.42f, r * 0.16f, r * 0.1f, WithAlpha(kGoldLight, 0.9f));
    return pic.Pixels();
}

std::vector<uint8_t> PaintLock(int size) {
    Painter pic(size, size, 4);
    const float s = static_cast<float>(size);
    const float cx = s * 0.5f, outer = s * 0.3f, inner = s * 0.19f, cy = s * 0.45f;
    // The shackle: the upper half of a ring, with straight legs down into the body.
    pic.Shape(cx - outer, cy - outer, cx + outer, s * 0.6f, kSteel, [=](float x, float y) {
        // Below the ring's centre dy stays 0, so only the sideways distance counts and the ring
        // goes on as two straight legs.
        const float dx = x - cx, dy = std::min(0.0f, y - cy);
        const float d2 = dx * dx + dy * dy;
        return d2 <= outer * outer && d2 >= inner * inner;
    });
    // Painted after the shackle to hide the ends of its legs, which reach down to 0.6 s while the
    // body starts at 0.44 s.
    pic.RoundRect(s * 0.14f, s * 0.44f, s * 0.86f, s * 0.94f, s * 0.08f, kGoldDark);
    pic.RoundRect(s * 0.17f, s * 0.46f, s * 0.83f, s * 0.90f, s * 0.07f, kGold);
    pic.Ellipse(cx, s * 0.63f, s * 0.07f, s * 0.07f, Color(0.25f, 0.16f, 0.05f));
    pic.Polygon({cx - s * 0.035f, s * 0.64f, cx + s * 0.035f, s * 0.64f, cx + s * 0.05f, s * 0.8f, cx - s * 0.05f, s * 0.8f},
                Color(0.25f, 0.16f, 0.05f));
    return pic.Pixels();
}

std::vector<uint8_t> PaintVideo(int size) {
    Painter pic(size, size, 4);
    const float s = static_cast<float>(size);
    pic.RoundRect(s * 0.06f, s * 0.16f, s * 0.94f, s * 0.84f, s * 0.14f, Color(0.88f, 0.20f, 0.22f));
    pic.Polygon({s * 0.40f, s * 0.32f, s * 0.70f, s * 0.5f, s * 0.40f, s * 0.68f}, Color::white());
    return pic.Pixels();
}

std::vector<uint8_t> PaintShutter(int width, int height) {
    Painter pic(width, height, 2);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float slat = h / 12;
    pic.Shade(0, 0, w, h, [=](float, float y) {
        const float t = y / slat - std::floor(y / slat);   // 0 … 1 down one slat
        // The top 12% of a slat is a dark seam; below it the brightness falls from 0.976 to 0.8 at
        // the lower edge.
        const float k = t < 0.12f ? 0.55f : 0.8f + 0.2f * (1 - t);
        return Color(0.30f * k, 0.33f * k, 0.38f * k, 0.96f);
    });
    return pic.Pixels();
}
