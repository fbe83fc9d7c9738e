/*
 * Paints the promotional pictures in code. Icons and Posters walk the same theme table in the same
 * order and have Draw render each entry at their own size. Every call paints new sprites; nothing
 * is cached.
 */
#include "screens/menu/PromotionArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

namespace {
struct Theme {
    Color back0, back1, motif;
    int shape;   // 0 chevrons, 1 rings, 2 diagonal stripes
};
constexpr Theme kThemes[PromotionArt::kGames] = {
    {{0.05f, 0.25f, 0.55f, 1}, {0.1f, 0.7f, 0.85f, 1}, {1.0f, 0.95f, 0.6f, 1}, 0},
    {{0.35f, 0.05f, 0.3f, 1}, {0.95f, 0.35f, 0.3f, 1}, {1.0f, 0.85f, 0.3f, 1}, 1},
    {{0.05f, 0.3f, 0.12f, 1}, {0.55f, 0.85f, 0.25f, 1}, {0.95f, 1.0f, 0.9f, 1}, 2},
};

bool Motif(int shape, float u, float v) {
    switch (shape) {
        // In the middle column the bands repeat every 0.25 of v and fill 0.17 / 0.5 = 34% of it.
        case 0: return std::fmod(std::abs(u - 0.5f) * 1.2f + v * 2.0f, 0.5f) < 0.17f;   // chevrons pointing up
        case 1: {
            const float d = std::hypot(u - 0.5f, v - 0.55f);
            // Gives a disc of radius 0.05 and rings at 0.16 to 0.21 and 0.32 to 0.37; the limit of
            // 0.48 cuts off the next one.
            return std::fmod(d, 0.16f) < 0.05f && d < 0.48f;
        }
        default: return std::fmod(u + v, 0.25f) < 0.08f;
    }
}

std::shared_ptr<Sprite> Draw(const Theme& t, int w, int h, float corner) {
    auto tex = std::make_shared<Texture2D>(w, h, Color::clear());
    // The radius follows the shorter side: 0.22 * 128 = 28.16 pixels for an icon, 0.08 * 200 = 16
    // for a poster.
    const float r = corner * static_cast<float>(std::min(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            // Rounded corners: outside a corner's circle stays clear.
            const float cx = std::clamp(fx, r, static_cast<float>(w) - r), cy = std::clamp(fy, r, static_cast<float>(h) - r);
            // Away from the corners clamping moves a pixel along one axis at most and by less than
            // r, so only corner pixels are skipped.
            if (std::hypot(fx - cx, fy - cy) > r) continue;
            const float u = fx / static_cast<float>(w), v = fy / static_cast<float>(h);
            Color c = Color::Lerp(t.back0, t.back1, 0.5f * (u + v));
            // Scaling v by h / w keeps the motif's proportions: on a 400 x 200 poster it runs only
            // to 0.5, so rings stay round.
            if (Motif(t.shape, u, v * static_cast<float>(h) / static_cast<float>(w))) c = Color::Lerp(c, t.motif, 0.75f);
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return Sprite::Create(tex);
}
}  // namespace

std::vector<std::shared_ptr<Sprite>> PromotionArt::Icons() {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const Theme& t : kThemes) out.push_back(Draw(t, 128, 128, 0.22f));
    return out;
}

std::vector<std::shared_ptr<Sprite>> PromotionArt::Posters() {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const Theme& t : kThemes) out.push_back(Draw(t, 400, 200, 0.08f));
    return out;
}
