/*
 * Draws rounded shapes into textures pixel by pixel and keeps each finished sprite under a key
 * built from its parameters. Card and Disc look for the key first; on a miss they give Draw a
 * shading function that turns a pixel's distance from the edge into colour and opacity. Pill is a
 * Card with a derived rim colour and radius, so it uses the same cache.
 */
#include "sdk/crosspromo/SelfAdsLook.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/render/Texture2D.h"

namespace SelfAdsLook {
namespace {
constexpr float kScale = 1.5f;   // texels per layout unit

// Each parameter that affects the drawing must be in `values`, or two different pictures would
// share one entry. A disc of diameter 40 has a key starting "disc:40.000000".
std::string Key(const char* kind, std::initializer_list<float> values) {
    std::string key = kind;
    for (float v : values) key += ":" + std::to_string(v);
    return key;
}

std::map<std::string, std::shared_ptr<Sprite>>& Made() {
    static std::map<std::string, std::shared_ptr<Sprite>> made;
    return made;
}

// Coverage of a pixel whose centre is `d` texels outside a shape's edge (negative: inside).
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Distance from a point to a rounded box of half-size (hw, hh), centred at 0.
float BoxDistance(float x, float y, float hw, float hh, float r) {
    // q is measured from the box left after taking r off each side. With hw = hh = 10 and r = 4,
    // the point (10, 0) gives qx = 4, qy = -6 and 4 + 0 - 4 = 0, on the edge; the centre gives 0 -
    // 6 - 4 = -10.
    float qx = std::abs(x) - (hw - r), qy = std::abs(y) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

template <class Shade>
std::shared_ptr<Sprite> Draw(int w, int h, Shade shade) {
    auto texture = std::make_shared<Texture2D>(w, h, Color::clear());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    texture->Apply();
    return Sprite::Create(texture);
}
}  // namespace

std::shared_ptr<Sprite> Card(Vector2 size, Color top, Color bottom, Color edge, float radius) {
    std::string key = Key("card", {size.x, size.y, radius, top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b,
                                   bottom.a, edge.r, edge.g, edge.b, edge.a});
    auto& made = Made();
    if (auto it = made.find(key); it != made.end()) return it->second;
    int w = std::max(4, static_cast<int>(size.x * kScale)), h = std::max(4, static_cast<int>(size.y * kScale));
    // The radius is capped at half the shorter side: a size of 100 by 40 makes 150 by 60 texels,
    // so a radius above 20 units still gives 30 texels.
    float hw = w * 0.5f, hh = h * 0.5f, r = std::min({radius * kScale, hw, hh}), rim = 2.0f * kScale;
    return made[key] = Draw(w, h, [&](float x, float y) {
               float d = BoxDistance(x - hw, y - hh, hw, hh, r);
               float t = y / static_cast<float>(h);   // 0 at the top row
               Color c = Color::Lerp(top, bottom, t);
               // The white share falls from about 10 percent at the top to 5 percent at t = 0.25
               // and nothing at the middle; passing c.a keeps the opacity as it was.
               if (t < 0.5f) c = Color::Lerp(c, Color{1, 1, 1, c.a}, 0.10f * (1 - 2 * t));   // gloss
               float inside = Coverage(d + rim);   // 1 inside the rim, 0 on it
               c = Color::Lerp(edge, c, inside);
               c.a *= Coverage(d);
               return c;
           });
}

std::shared_ptr<Sprite> Pill(Vector2 size, Color top, Color bottom) {
    Color edge = Color::Lerp(bottom, Color{0, 0, 0, 1}, 0.25f);
    return Card(size, top, bottom, edge, size.y * 0.5f);
}

std::shared_ptr<Sprite> Disc(float diameter, Color color, float thickness) {
    std::string key = Key("disc", {diameter, color.r, color.g, color.b, color.a, thickness});
    auto& made = Made();
    if (auto it = made.find(key); it != made.end()) return it->second;
    int n = std::max(4, static_cast<int>(diameter * kScale));
    // The half texel leaves room for the soft outer edge. A diameter of 20 with thickness 4 gives
    // n = 30, outer = 14.5 and inner = 8.5; a thickness that brings inner to 0 or less draws a
    // filled disc.
    float c0 = n * 0.5f, outer = c0 - 0.5f, inner = thickness > 0 ? outer - thickness * kScale : -1;
    return made[key] = Draw(n, n, [&](float x, float y) {
               float dist = std::hypot(x - c0, y - c0);
               float a = Coverage(dist - outer) * (inner > 0 ? Coverage(inner - dist) : 1.0f);
               return Color{color.r, color.g, color.b, color.a * a};
           });
}
}  // namespace SelfAdsLook
