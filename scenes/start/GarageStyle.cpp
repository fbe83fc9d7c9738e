/*
 * Paints round sprites, with or without a ring, pixel by pixel. A request becomes an integer key
 * into a static map, and a hit returns the sprite made earlier. A miss shades each pixel by its
 * distance from the rim and fills the map slot.
 */
#include "scenes/start/GarageStyle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiKit.h"

namespace GarageStyle {
namespace {
constexpr float kSupersample = 2.0f;   // texture pixels per layout unit

int Pack(Color c) {
    auto b = [](float v) { return static_cast<int>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}
}  // namespace

std::shared_ptr<Sprite> Disc(float diameter, Color fill, Color edge, float ring) {
    if (!UiKit::art()) return nullptr;   // a run that draws nothing paints no pictures
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<Sprite>> cache;
    // Colours are keyed at 8 bits a channel, the ring in quarter units and the diameter in whole
    // units. A new key inserts a null slot, which the reference fills at the end.
    auto& sprite = cache[{static_cast<int>(diameter), Pack(fill), Pack(edge), static_cast<int>(ring * 4)}];
    if (sprite) return sprite;
    const int n = std::max(2, static_cast<int>(std::lround(diameter * kSupersample)));
    const float r = static_cast<float>(n) * 0.5f, ew = ring * kSupersample;
    auto tex = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(n);
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) - r;   // negative inside
            // The rim fades over one pixel: d = -0.5 gives 1, d = 0 gives 0.5, d = 0.5 gives 0.
            const float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage <= 0) continue;
            Color c = Color::Lerp(fill, fill * Color(0.8f, 0.8f, 0.8f, 1), v);   // a little darker downwards
            // The ring lies inside the rim: for 2 units ew is 4, so the edge colour starts at d =
            // -4.5 and is full from -3.5.
            if (ew > 0) c = Color::Lerp(c, edge, Mathf::Clamp01(d + ew + 0.5f) * edge.a);
            c.a *= coverage;
            tex->SetPixel(x, y, c);
        }
    }
    tex->Apply();
    sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(n), static_cast<float>(n)), {0.5f, 0.5f}, 100.0f * kSupersample);
    return sprite;
}
}  // namespace GarageStyle
