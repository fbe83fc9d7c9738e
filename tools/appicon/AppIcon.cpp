/*
 * Paints the icon from back to front on one square canvas: sky and fields, a glow on the horizon,
 * the road with its dashes, then the car. Every length is a fraction of the icon's size, so one
 * set of numbers serves all sizes. The badge's outline is a test on a point, shared by the
 * background, the road and the dashes, and it is what keeps the corners clear. The order matters,
 * since later shapes cover earlier ones.
 */
#include "tools/appicon/AppIcon.h"

#include "tools/mappics/Painter.h"

namespace {
const Color kSkyTop(0.10f, 0.16f, 0.34f), kSkyLow(0.96f, 0.55f, 0.25f);
const Color kGrass(0.12f, 0.36f, 0.22f), kAsphalt(0.20f, 0.21f, 0.24f), kLine(0.98f, 0.92f, 0.70f);
const Color kBody(0.86f, 0.14f, 0.14f), kBodyDark(0.55f, 0.06f, 0.08f), kGlass(0.10f, 0.13f, 0.20f);
const Color kTail(1.0f, 0.30f, 0.20f), kTyre(0.06f, 0.06f, 0.07f);
}  // namespace

std::vector<uint8_t> PaintAppIcon(int size) {
    // Small icons gain more from fine sampling.
    Painter pic(size, size, size <= 32 ? 8 : 4);
    const float s = static_cast<float>(size);
    auto px = [s](float f) { return f * s; };
    const float horizon = px(0.46f);
    const float m = px(0.04f), r = px(0.20f);   // badge margin and corner radius

    // The badge: sky above the horizon, fields below, inside a rounded square.
    auto inBadge = [=](float x, float y) {
        // The point is clamped to an inner rectangle and must lie within the corner radius of
        // where it lands. At size 100 that rectangle runs from 24 to 76: (4, 4) is 20 away on both
        // axes, and 800 > 400 puts it outside, while (50, 10) is only 14 away and is inside.
        const float x0 = m + r, x1 = s - m - r, y0 = m + r, y1 = s - m - r;
        const float cx = x < x0 ? x0 : (x > x1 ? x1 : x), cy = y < y0 ? y0 : (y > y1 ? y1 : y);
        const float dx = x - cx, dy = y - cy;
        return x >= m && x <= s - m && y >= m && y <= s - m && dx * dx + dy * dy <= r * r;
    };
    pic.Shade(0, 0, s, s, [=](float x, float y) {
        // Zero alpha outside the badge gives the icon its see-through margin and corners.
        if (!inBadge(x, y)) return Color(0, 0, 0, 0);
        if (y < horizon) return Mix(kSkyTop, kSkyLow, y / horizon);
        return Mix(kGrass, Color(0.08f, 0.24f, 0.15f), (y - horizon) / (s - horizon));
    });
    // The glow is not tested against the badge. It stays inside because it reaches only from 0.28
    // to 0.72 of the width.
    pic.Glow(px(0.5f), horizon, px(0.22f), WithAlpha(Color(1.0f, 0.85f, 0.45f), 0.8f));

    // The road: a wedge from a point on the horizon to the badge's foot.
    const float vx = px(0.5f), foot = s - m;
    // Half the width of a strip at height y: zero at the horizon, growing evenly to `half` at the
    // foot. At size 100 the horizon is 46 and the foot 96, so at y = 71 the road's 46 becomes 23.
    auto roadEdge = [=](float y, float half) { return half * (y - horizon) / (foot - horizon); };
    pic.Shape(m, horizon, s - m, foot, kAsphalt, [=](float x, float y) {
        return inBadge(x, y) && x >= vx - roadEdge(y, px(0.46f)) && x <= vx + roadEdge(y, px(0.46f));
    });
    // The centre line in dashes that grow towards the viewer.
    for (float t = 0.06f; t < 1.0f; t += 0.18f) {
        // Squaring t packs the dashes near the horizon and stretches them below. At size 100 the
        // first runs from about 46.2 to 47.1 and the fifth from 76.4 to 83.8. The sixth would end
        // past the foot, where the badge test cuts it off.
        const float ya = horizon + (foot - horizon) * t * t, yb = horizon + (foot - horizon) * (t + 0.09f) * (t + 0.09f);
        pic.Shape(vx - px(0.04f), ya, vx + px(0.04f), yb, kLine, [=](float x, float y) {
            const float w = roadEdge(y, px(0.025f));
            return inBadge(x, y) && x >= vx - w && x <= vx + w;
        });
    }

    // The car from behind, in the right lane.
    const float cx = px(0.62f), base = px(0.86f), w = px(0.20f);
    // Here w is half the car's width. The tyres come before the body, which hides their tops and
    // leaves the lower part showing.
    pic.RoundRect(cx - w * 0.95f, base - px(0.05f), cx - w * 0.62f, base + px(0.02f), px(0.015f), kTyre);
    pic.RoundRect(cx + w * 0.62f, base - px(0.05f), cx + w * 0.95f, base + px(0.02f), px(0.015f), kTyre);
    pic.RoundRect(cx - w, base - px(0.17f), cx + w, base - px(0.02f), px(0.04f), kBody);
    // Corners are listed as x, y pairs. The cabin's foot dips slightly below the body's top edge
    // so no gap shows between them, and the glass is a smaller shape laid over it.
    pic.Polygon({cx - w * 0.78f, base - px(0.165f), cx - w * 0.55f, base - px(0.28f), cx + w * 0.55f, base - px(0.28f),
                 cx + w * 0.78f, base - px(0.165f)},
                kBodyDark);
    pic.Polygon({cx - w * 0.66f, base - px(0.17f), cx - w * 0.48f, base - px(0.255f), cx + w * 0.48f, base - px(0.255f),
                 cx + w * 0.66f, base - px(0.17f)},
                kGlass);
    pic.RoundRect(cx - w * 0.92f, base - px(0.13f), cx - w * 0.6f, base - px(0.09f), px(0.01f), kTail);
    pic.RoundRect(cx + w * 0.6f, base - px(0.13f), cx + w * 0.92f, base - px(0.09f), px(0.01f), kTail);
    pic.Rect(cx - w * 0.3f, base - px(0.075f), cx + w * 0.3f, base - px(0.045f), Color(0.92f, 0.92f, 0.88f));
    return pic.Pixels();
}
