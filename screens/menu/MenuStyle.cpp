#include "screens/menu/MenuStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiKit.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

void Put(Texture2D& tex, int x, int y, Color c) {
    uint8_t* p = &tex.rgba()[(static_cast<size_t>(y) * static_cast<size_t>(tex.width()) + static_cast<size_t>(x)) * 4];
    p[0] = static_cast<uint8_t>(Clamp01(c.r) * 255.0f + 0.5f);
    p[1] = static_cast<uint8_t>(Clamp01(c.g) * 255.0f + 0.5f);
    p[2] = static_cast<uint8_t>(Clamp01(c.b) * 255.0f + 0.5f);
    p[3] = static_cast<uint8_t>(Clamp01(c.a) * 255.0f + 0.5f);
}
}  // namespace

namespace MenuStyle {
std::shared_ptr<Sprite> Backdrop() {
    if (!UiKit::art()) return nullptr;   // a run that draws nothing paints no pictures
    static std::shared_ptr<Sprite> made;
    if (made) return made;
    constexpr int w = 640, h = 360;
    constexpr float horizon = 0.58f;   // of the height, from the top
    auto tex = std::make_shared<Texture2D>(w, h, Color::black());
    const Color zenith(0.05f, 0.05f, 0.16f, 1), dusk(0.55f, 0.17f, 0.38f, 1), glow(1.0f, 0.56f, 0.25f, 1);
    const Color sun(1.0f, 0.83f, 0.35f, 1), ridge(0.10f, 0.06f, 0.17f, 1), ground(0.05f, 0.04f, 0.09f, 1);
    const Color asphalt(0.10f, 0.10f, 0.14f, 1), paint(0.98f, 0.86f, 0.55f, 1), grid(0.85f, 0.25f, 0.55f, 1);
    const float cx = w * 0.5f, hy = h * horizon;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            Color c;
            if (fy < hy) {
                // Sky: night above, a warm glow at the horizon, a banded sun sitting on it.
                const float t = fy / hy;
                c = t < 0.6f ? Mix(zenith, dusk, t / 0.6f) : Mix(dusk, glow, (t - 0.6f) / 0.4f);
                const float sx = fx - cx, sy = fy - (hy - 34.0f);
                const float sunR = 62.0f;
                if (sx * sx + sy * sy < sunR * sunR) {
                    const float band = (fy - (hy - 34.0f - sunR)) / (2 * sunR);   // 0 at its top
                    const bool cut = band > 0.45f && std::fmod(fy, 9.0f) < 3.0f * band;
                    if (!cut) c = Mix(sun, glow, band * 0.6f);
                }
                // Two ranges of hills, the near one darker.
                const float far = hy - 18.0f - 14.0f * std::sin(fx * 0.021f) - 9.0f * std::sin(fx * 0.057f + 1.3f);
                const float near = hy - 6.0f - 10.0f * std::sin(fx * 0.013f + 2.1f) - 5.0f * std::sin(fx * 0.071f);
                if (fy > far) c = Mix(c, Mix(ridge, dusk, 0.35f), 0.85f);
                if (fy > near) c = ridge;
            } else {
                // Ground: a dark plain with a glowing grid, and the highway into the distance.
                const float depth = (fy - hy) / (static_cast<float>(h) - hy);   // 0 at the horizon, 1 at the bottom
                const float z = 1.0f / std::max(depth, 0.004f);
                c = Mix(ground, Color(0.12f, 0.05f, 0.14f, 1), 1.0f - depth);
                // Cross lines a pixel wide, faded out where they would crowd closer than a few
                // pixels (towards the horizon), so the distance reads as a haze, not as noise.
                const float along = 4.0f * (static_cast<float>(h) - hy) / (z * z);   // pixels between two lines
                const float gz = z * 0.25f;
                if (std::abs(gz - std::round(gz)) * along < 0.8f) c = Mix(c, grid, 0.5f * Clamp01((along - 4.0f) / 12.0f));
                const float half = 18.0f + depth * 300.0f;   // half the road's width on this row
                const float u = (fx - cx) / half;            // -1 … 1 across the road
                if (std::abs(u) < 1.0f) {
                    c = Mix(asphalt, Color(0.2f, 0.14f, 0.2f, 1), (1.0f - depth) * 0.5f);
                    const float lane = (u + 1.0f) * 2.0f;   // four lanes
                    const float toLine = std::abs(lane - std::round(lane)) * half * 0.5f;
                    const bool edgeLine = std::abs(u) > 0.965f;
                    const bool dash = std::fmod(z * 1.6f, 2.0f) < 1.0f;
                    if (edgeLine || (toLine < 0.6f + depth * 2.2f && dash && std::round(lane) > 0 && std::round(lane) < 4))
                        c = Mix(c, paint, 0.9f);
                }
            }
            Put(*tex, x, y, c);
        }
    }
    tex->Apply();
    made = Sprite::Create(tex);
    return made;
}
}  // namespace MenuStyle
