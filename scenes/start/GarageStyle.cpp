#include "scenes/start/GarageStyle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"

namespace GarageStyle {
namespace {
constexpr float kSupersample = 2.0f;   // texture pixels per layout unit

using Key = std::tuple<int, int, int, int, int, int>;
int Pack(Color c) {
    auto b = [](float v) { return static_cast<int>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

// Signed distance from a point to a rounded rectangle centred on the origin (negative inside).
float RoundedDistance(float x, float y, float halfW, float halfH, float r) {
    const float qx = std::abs(x) - (halfW - r), qy = std::abs(y) - (halfH - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Fills a texture pixel by pixel from a distance field: `inside` picks the colour at a
// pixel (by its height 0 … 1 from the top), the edge is a ring of `edgeWidth`.
template <class Shape, class Fill>
std::shared_ptr<Sprite> Draw(Vector2 size, Shape distance, Fill fill, Color edge, float edgeWidth) {
    const int w = std::max(2, static_cast<int>(std::lround(size.x * kSupersample)));
    const int h = std::max(2, static_cast<int>(std::lround(size.y * kSupersample)));
    auto tex = std::make_shared<Texture2D>(w, h);
    const float ew = edgeWidth * kSupersample;
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f - 0.5f * static_cast<float>(w),
                                     static_cast<float>(y) + 0.5f - 0.5f * static_cast<float>(h));
            const float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage <= 0) continue;
            Color c = fill(v);
            if (ew > 0) c = Color::Lerp(c, edge, Mathf::Clamp01(d + ew + 0.5f) * edge.a);
            c.a *= coverage;
            tex->SetPixel(x, y, c);
        }
    }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f},
                          100.0f * kSupersample);
}
}  // namespace

std::shared_ptr<Sprite> Rounded(Vector2 size, float radius, Color top, Color bottom, Color edge, float edgeWidth) {
    if (!UiKit::art()) return nullptr;   // a run that draws nothing paints no pictures
    static std::map<std::tuple<Key, int, int>, std::shared_ptr<Sprite>> cache;
    const auto key = std::make_tuple(Key{static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(radius),
                                         Pack(top), Pack(bottom), Pack(edge)},
                                     static_cast<int>(edgeWidth * 4), 0);
    auto& sprite = cache[key];
    if (sprite) return sprite;
    const float hw = size.x * kSupersample * 0.5f, hh = size.y * kSupersample * 0.5f;
    const float r = std::min(radius * kSupersample, std::min(hw, hh));
    sprite = Draw(
        size, [&](float x, float y) { return RoundedDistance(x, y, hw, hh, r); },
        [&](float v) {
            // A thin highlight along the top, then the gradient.
            Color c = Color::Lerp(top, bottom, v);
            if (v < 0.08f) c = Color::Lerp(c, Color(1, 1, 1, c.a), 0.18f * (1.0f - v / 0.08f));
            return c;
        },
        edge, edgeWidth);
    return sprite;
}

std::shared_ptr<Sprite> Disc(float diameter, Color fill, Color edge, float ring) {
    if (!UiKit::art()) return nullptr;
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<Sprite>> cache;
    auto& sprite = cache[{static_cast<int>(diameter), Pack(fill), Pack(edge), static_cast<int>(ring * 4)}];
    if (sprite) return sprite;
    const float r = diameter * kSupersample * 0.5f;
    sprite = Draw(
        {diameter, diameter}, [&](float x, float y) { return std::sqrt(x * x + y * y) - r; },
        [&](float v) { return Color::Lerp(fill, fill * Color(0.8f, 0.8f, 0.8f, 1), v); }, edge, ring);
    return sprite;
}

std::shared_ptr<Sprite> Burst(float diameter, int rays, Color color) {
    if (!UiKit::art()) return nullptr;
    static std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> cache;
    auto& sprite = cache[{static_cast<int>(diameter), rays, Pack(color)}];
    if (sprite) return sprite;
    const int n = std::max(2, static_cast<int>(std::lround(diameter * kSupersample)));
    auto tex = std::make_shared<Texture2D>(n, n);
    const float half = 0.5f * static_cast<float>(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r >= 1) continue;
            const float ray = std::pow(0.5f + 0.5f * std::cos(static_cast<float>(rays) * std::atan2(dy, dx)), 6.0f);
            Color c = color;
            c.a *= ray * (1.0f - r) * (1.0f - r);
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(n), static_cast<float>(n)), {0.5f, 0.5f}, 100.0f * kSupersample);
    return sprite;
}

void Panel(Image* img, Vector2 size, float radius) {
    if (!img) return;
    img->sprite(Rounded(size, radius, kPanelTop, kPanelBottom, kPanelEdge, 1.5f));
    img->color(Color::white());
}

void Shade(Text* t) {
    if (!t) return;
    auto* shadow = t->gameObject()->AddComponent<Shadow>();
    shadow->effectColor({0, 0, 0, 0.6f});
    shadow->effectDistance({1.5f, -1.5f});
}

void StyleButton(Button* b, Vector2 size, Color top, Color bottom, float radius) {
    if (!b) return;
    if (auto* img = b->GetComponent<Image>()) {
        img->sprite(Rounded(size, radius, top, bottom, Color(1, 1, 1, 0.35f), 1.5f));
        img->color(Color::white());
    }
    if (Text* label = b->GetComponentInChildren<Text>()) {
        label->color(kInk);
        label->fontStyle(FontStyle::Bold);
        Shade(label);
    }
}
}  // namespace GarageStyle
