/*
 * Paints a map's picture from its MapLook in layers from back to front: sky, skyline, ground and
 * road, roadside props, two cars. PaintMapPicture first derives a View, which turns distances into
 * rows and nearness, and a Palette with the haze that colours fade into; the layer painters read
 * both and draw on one shared Painter. Nearness is 0 at the horizon and 1 at the bottom row, and
 * sets the size of props and cars as well as their fading. The random generators have fixed seeds,
 * some offset by the roadside kind, so the scenery does not change from one run to the next.
 */
#include "tools/mappics/MapPicture.h"

#include <algorithm>
#include <cmath>

#include "scenes/run/MapLook.h"
#include "tools/mappics/Painter.h"

namespace {
// The weights add up to 1, so white gives 1; the result decides between day and night.
float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
// Drops any transparency a colour of the look carries, so the layer beneath does not show through.
Color Opaque(Color c) { return WithAlpha(c, 1); }
Color Scale(Color c, float k) { return Opaque({c.r * k, c.g * k, c.b * k}); }

// The view: the horizon, the vanishing point and how wide the road's half is at a row.
struct View {
    float w, h;
    float horizon;     // y of the horizon
    float halfRoad;    // screen half-width of the road at the bottom row
    // Undoes RowAt: Depth(RowAt(d)) is 1 / d. Distance 1 is the bottom row itself; distance 2 lies
    // halfway up to the horizon, where the road is half as wide.
    float Depth(float y) const { return (y - horizon) / (h - horizon); }   // 1 at the bottom, 0 far away
    // Screen x of lateral position `X` (road edges at ±1) on row `y`.
    float X(float X, float y) const { return w * 0.5f + X * halfRoad * Depth(y); }
    // The row that lies `distance` road half-widths beyond the bottom row.
    float RowAt(float distance) const { return horizon + (h - horizon) / distance; }
};

// Derived once per picture. Besides choosing the sky's colours, `night` brings out the stars and
// the glow of the tail lights and weakens the one around the sun or moon.
struct Palette {
    Color sky, top, haze, ground, farGround;
    bool night;
};

// Colours fade toward the haze with distance (s = 1 near, 0 at the horizon).
Color Fog(const Palette& p, Color c, float s) { return Opaque(Mix(p.haze, c, 0.35f + 0.65f * s)); }

void PaintSky(Painter& pic, const View& v, const Palette& p, const MapLook& look) {
    // Reaches one row past the horizon, so no gap opens where the ground begins.
    pic.Shade(0, 0, v.w, v.horizon + 1, [&](float, float y) { return Opaque(Mix(p.top, p.haze, y / v.horizon)); });
    const float m = std::min(v.w, v.h);
    if (p.night) {
        Lcg stars(7);
        for (int i = 0; i < 70; ++i) {
            // The draws come in a fixed order: one added or removed here moves the stars that
            // follow. Radii are 0.4 to 1.1 pixels when the shorter side is 300 and grow with it.
            const float x = stars.Range(0, v.w), y = stars.Range(0, v.horizon * 0.8f), r = stars.Range(0.4f, 1.1f) * m / 300;
            pic.Ellipse(x, y, r, r, WithAlpha(Color::white(), stars.Range(0.4f, 0.9f)));
        }
    }
    // The sun (or the moon) where the map's light comes from, the lower the redder.
    const float elevation = std::clamp(look.sunEuler.x, 0.0f, 80.0f);
    // Half a turn either way maps to ±1, which keeps the disc between 18% and 82% of the width.
    const float heading = std::clamp(look.sunEuler.y / 180.0f, -1.0f, 1.0f);
    const float sx = v.w * (0.5f + 0.32f * heading);
    // An elevation of 35 puts the disc halfway up the sky. The limits keep it off the top edge
    // when the light is high and just above the horizon when it is at 0.
    const float sy = std::clamp(v.horizon * (1 - elevation / 70.0f), 0.12f * v.h, v.horizon - 0.03f * v.h);
    const float r = 0.045f * m;
    pic.Glow(sx, sy, r * 6, WithAlpha(look.sunColor, p.night ? 0.25f : 0.45f));
    pic.Ellipse(sx, sy, r, r, Opaque(Mix(look.sunColor, Color::white(), p.night ? 0.6f : 0.5f)));
}

// A height profile of gentle bumps through random control points.
float Profile(const std::vector<float>& heights, float u) {
    const float f = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(heights.size() - 1);
    // At u = 1, f is the last index; stopping one earlier keeps i + 1 in range and lets t become
    // 1. This needs at least two heights.
    const size_t i = std::min(static_cast<size_t>(f), heights.size() - 2);
    // The smoothed s levels the curve out at each control point, so bumps join without a kink.
    // With six heights, u = 0.5 gives f = 2.5 and the mean of heights 2 and 3.
    const float t = f - static_cast<float>(i), s = t * t * (3 - 2 * t);
    return heights[i] + (heights[i + 1] - heights[i]) * s;
}

// `lo` and `hi` are fractions of the picture's height. The painted box reaches up to `hi`, the
// highest a control point can be, so no hilltop is cut off.
void Hills(Painter& pic, const View& v, Lcg& rnd, Color c, float lo, float hi, int points) {
    std::vector<float> heights(static_cast<size_t>(points));
    for (float& h : heights) h = rnd.Range(lo, hi) * v.h;
    pic.Shape(0, v.horizon - hi * v.h, v.w, v.horizon + 1, c,
              [&](float x, float y) { return y >= v.horizon - Profile(heights, x / v.w); });
}

void PaintSkyline(Painter& pic, const View& v, const Palette& p, const MapLook& look) {
    Lcg rnd(11 + static_cast<uint32_t>(look.roadside));
    const float hz = v.horizon;
    switch (look.roadside) {
        case Roadside::Meadow:
            // The farther ridge comes first, higher and hazier: at 0.1 Fog keeps 41.5% of its own
            // colour, against 54.5% for the nearer one at 0.3.
            Hills(pic, v, rnd, Fog(p, look.verge, 0.1f), 0.04f, 0.10f, 6);
            Hills(pic, v, rnd, Fog(p, Scale(look.propA, 1.1f), 0.3f), 0.01f, 0.05f, 9);
            break;
        case Roadside::Desert:
            for (int i = 0; i < 4; ++i) {
                const float cx = rnd.Range(0, v.w), half = rnd.Range(0.07f, 0.16f) * v.w, top = rnd.Range(0.05f, 0.12f) * v.h;
                // A flat-topped hill, its top 70% as wide as its foot.
                pic.Polygon({cx - half, hz + 1, cx - half * 0.7f, hz - top, cx + half * 0.7f, hz - top, cx + half, hz + 1},
                            Fog(p, look.propA, 0.15f));
            }
            Hills(pic, v, rnd, Fog(p, look.verge, 0.35f), 0.005f, 0.025f, 7);
            break;
        case Roadside::City: {
            const Color block = Fog(p, Scale(look.propA, 0.8f), 0.5f);
            // Starts up to 20 pixels outside the picture, so the first block is usually cut by the
            // edge. The step is at the end of the body, because each block has its own width.
            for (float x = -rnd.Range(0, 20); x < v.w;) {
                const float bw = rnd.Range(0.05f, 0.12f) * v.w, bh = rnd.Range(0.08f, 0.32f) * v.h;
                pic.Rect(x, hz - bh, x + bw - 1, hz + 1, block);
                // A block 48 pixels wide has cells of 8, so windows repeat every 11.2 pixels
                // across and 12.8 down. The minimum of 2 keeps windows from shrinking to specks in
                // small pictures.
                const float cell = std::max(2.0f, bw / 6);
                for (float wy = hz - bh + cell; wy < hz - cell; wy += cell * 1.6f)
                    for (float wx = x + cell * 0.6f; wx < x + bw - cell; wx += cell * 1.4f)
                        if (rnd.Next() < 0.45f) pic.Rect(wx, wy, wx + cell * 0.7f, wy + cell * 0.8f, WithAlpha(look.propB, 0.85f));
                x += bw;
            }
            break;
        }
        case Roadside::Snow: {
            const Color rock = Fog(p, Color(0.42f, 0.48f, 0.58f), 0.3f);
            for (int i = 0; i < 5; ++i) {
                // The five peaks are centred near 0, 1/4, 1/2, 3/4 and the full width, each
                // shifted by up to 8% of it.
                const float cx = (rnd.Range(-0.08f, 0.08f) + 0.25f * static_cast<float>(i)) * v.w, half = rnd.Range(0.16f, 0.26f) * v.w;
                const float top = rnd.Range(0.11f, 0.22f) * v.h, cap = 0.38f;
                pic.Polygon({cx - half, hz + 1, cx, hz - top, cx + half, hz + 1}, rock);
                // The snow's outer corners lie on the slopes: 38% of the way down from the summit,
                // the mountain is 38% of its full width. The two inner points hang slightly lower
                // for an uneven edge.
                pic.Polygon({cx - half * cap, hz - top * (1 - cap), cx, hz - top, cx + half * cap, hz - top * (1 - cap),
                             cx + half * cap * 0.4f, hz - top * (1 - cap) + 0.012f * v.h,
                             cx - half * cap * 0.3f, hz - top * (1 - cap) + 0.008f * v.h},
                            Opaque(Mix(Color::white(), p.haze, 0.2f)));
            }
            break;
        }
    }
}

void PaintGround(Painter& pic, const View& v, const Palette& p, const MapLook& look) {
    // The square root brings the near colour in early: a quarter of the way down the ground, the
    // mix is already half. The max keeps a negative depth out of it.
    pic.Shade(0, v.horizon, v.w, v.h, [&](float, float y) {
        return Opaque(Mix(p.farGround, p.ground, std::sqrt(std::max(0.0f, v.Depth(y)))));
    });
    // The road with its shoulders and lines, then a low barrier on each side.
    const Color barrier = look.barrier;
    const Color shade = Scale(look.barrier, 0.55f);
    pic.Shade(0, v.horizon, v.w, v.h, [&](float x, float y) {
        const float s = v.Depth(y);
        // Rows at the horizon must leave here, as the next lines divide by s.
        if (s <= 0) return Color::clear();
        // Undoes View::X, so the road's markings can be laid out in lateral positions with the
        // edges at ±1.
        const float X = (x - v.w * 0.5f) / (v.halfRoad * s);
        const float ax = std::abs(X);
        const float dist = 1 / s;   // distance in bottom-row units
        if (ax < 1.0f) {
            Color c = look.asphalt;
            // Tests whether floor(dist × 1.6) is even, which makes dashes and gaps 0.625 units
            // long each. At dist 1.5 it is 2 - 2 × 1 = 0, a dash; at dist 1 it is 1 - 0 = 1, a
            // gap. Being even in distance, they shorten on screen toward the horizon.
            const bool dash = std::floor(dist * 1.6f) - 2 * std::floor(dist * 0.8f) < 0.5f;
            const float half = 0.022f;
            if (ax > 0.93f && ax < 0.93f + 2 * half) c = look.lines;   // edge lines
            // Three dashed lines make four lanes, centred at ±0.25 and ±0.75, where PaintTraffic
            // places its cars.
            for (float b : {-0.5f, 0.0f, 0.5f})
                if (dash && std::abs(X - b) < half) c = look.lines;
            return Fog(p, c, s);
        }
        if (ax < 1.08f) return Fog(p, Scale(look.verge, 0.8f), s);   // shoulder
        return Color::clear();
    });
    for (float side : {-1.0f, 1.0f}) {
        const float bx = v.X(side * 1.1f, v.h), tx = v.X(side * 1.12f, v.h);
        const float hgt = 0.07f * (v.h - v.horizon);
        // The barrier's face runs from the vanishing point to the bottom row, just outside the
        // shoulder, which ends at 1.08. Half a pixel of height at the far end keeps it from
        // closing to nothing.
        pic.Polygon({v.w * 0.5f, v.horizon, bx, v.h, tx, v.h - hgt, v.w * 0.5f, v.horizon - 0.5f}, Fog(p, barrier, 0.8f));
        pic.Polygon({v.w * 0.5f, v.horizon, bx, v.h, bx, v.h + 1, v.w * 0.5f, v.horizon + 0.5f}, Fog(p, shade, 0.8f));
    }
}

// One prop of the map's kind at screen (x, y) on the ground, `s` its nearness (scale).
void Prop(Painter& pic, const Palette& p, const MapLook& look, Lcg& rnd, float x, float y, float s, float unit) {
    const float u = unit * s;   // one prop unit on screen
    const Color a = Fog(p, look.propA, s), b = Fog(p, look.propB, s);
    switch (look.roadside) {
        case Roadside::Meadow:
            // Takes one number from the generator PaintProps also places props with, so another
            // draw here would move the props that follow.
            if (rnd.Next() < 0.7f) {
                pic.Rect(x - 0.08f * u, y - 0.9f * u, x + 0.08f * u, y, b);
                pic.Ellipse(x, y - 1.3f * u, 0.6f * u, 0.62f * u, a);
                pic.Ellipse(x - 0.18f * u, y - 1.45f * u, 0.3f * u, 0.28f * u, Fog(p, Scale(look.propA, 1.35f), s));
            } else {
                pic.RoundRect(x - 0.7f * u, y - 0.5f * u, x + 0.7f * u, y, 0.25f * u, Fog(p, Scale(look.propA, 0.9f), s));
            }
            break;
        case Roadside::Desert:
            if (rnd.Next() < 0.55f) {
                pic.RoundRect(x - 0.12f * u, y - 1.5f * u, x + 0.12f * u, y, 0.12f * u, b);
                pic.RoundRect(x - 0.45f * u, y - 1.1f * u, x - 0.25f * u, y - 0.55f * u, 0.1f * u, b);
                pic.Rect(x - 0.45f * u, y - 0.7f * u, x, y - 0.55f * u, b);
                pic.RoundRect(x + 0.25f * u, y - 1.25f * u, x + 0.45f * u, y - 0.75f * u, 0.1f * u, b);
                pic.Rect(x, y - 0.9f * u, x + 0.45f * u, y - 0.75f * u, b);
            } else {
                pic.Ellipse(x, y - 0.2f * u, 0.5f * u, 0.32f * u, a);
                pic.Ellipse(x - 0.1f * u, y - 0.3f * u, 0.25f * u, 0.14f * u, Fog(p, Scale(look.propA, 1.3f), s));
            }
            break;
        case Roadside::City: {
            const Color pole = Fog(p, Color(0.45f, 0.47f, 0.52f), s);
            pic.Rect(x - 0.05f * u, y - 2.2f * u, x + 0.05f * u, y, pole);
            const float dir = x < pic.width() * 0.5f ? 1.0f : -1.0f;   // the arm reaches over the road
            pic.Rect(std::min(x, x + dir * 0.5f * u), y - 2.2f * u, std::max(x, x + dir * 0.5f * u), y - 2.12f * u, pole);
            pic.Glow(x + dir * 0.5f * u, y - 2.08f * u, 0.9f * u, WithAlpha(look.propB, 0.5f));
            pic.Ellipse(x + dir * 0.5f * u, y - 2.1f * u, 0.12f * u, 0.06f * u, Opaque(Mix(look.propB, Color::white(), 0.4f)));
            break;
        }
        case Roadside::Snow: {
            pic.Rect(x - 0.07f * u, y - 0.35f * u, x + 0.07f * u, y, b);
            for (int k = 0; k < 3; ++k) {
                // Each tier starts 0.42 units above the last but is 0.75 tall, so it overlaps the
                // one below; the tree ends 1.84 units above the ground.
                const float base = y - 0.25f * u - 0.42f * u * static_cast<float>(k);
                const float half = (0.55f - 0.13f * static_cast<float>(k)) * u;
                pic.Polygon({x - half, base, x, base - 0.75f * u, x + half, base}, a);
                pic.Polygon({x - half * 0.45f, base - 0.42f * u, x, base - 0.75f * u, x + half * 0.45f, base - 0.42f * u},
                            Fog(p, Color(0.95f, 0.97f, 1.0f), s));
            }
            break;
        }
    }
}

void PaintProps(Painter& pic, const View& v, const Palette& p, const MapLook& look) {
    Lcg rnd(29 + static_cast<uint32_t>(look.roadside));
    const float unit = 0.3f * v.halfRoad;   // a prop unit at the bottom row
    // Goes from far to near, so that nearer props cover farther ones. Stopping at 1.05 keeps their
    // feet above the bottom row.
    for (float dist = 9.0f; dist >= 1.05f; dist -= 0.55f + 0.25f * rnd.Next()) {
        const float y = v.RowAt(dist), s = v.Depth(y);
        for (float side : {-1.0f, 1.0f}) {
            // Between 1.3 and 1.75, which is beyond the barrier at 1.1.
            const float X = side * (1.3f + 0.45f * rnd.Next());
            Prop(pic, p, look, rnd, v.X(X, y), y, s, unit);
        }
    }
}

// A car seen from behind in lane centre `X`, `dist` bottom-row units ahead.
void Car(Painter& pic, const View& v, const Palette& p, Color paint, float X, float dist) {
    const float y = v.RowAt(dist), s = v.Depth(y);
    // The car is 0.34 wide in a lane of 0.5, both in road half-widths, so it stays clear of the
    // lines.
    const float cx = v.X(X, y), half = 0.17f * v.halfRoad * s, hgt = 0.23f * v.halfRoad * s;
    pic.Ellipse(cx, y, half * 1.15f, hgt * 0.12f, WithAlpha(Color::black(), 0.45f));
    const Color body = Fog(p, paint, s), glass = Fog(p, Opaque(Mix(paint, Color(0.1f, 0.13f, 0.2f), 0.75f)), s);
    pic.RoundRect(cx - half, y - hgt * 0.62f, cx + half, y - hgt * 0.05f, hgt * 0.12f, body);
    pic.Polygon({cx - half * 0.8f, y - hgt * 0.6f, cx - half * 0.6f, y - hgt, cx + half * 0.6f, y - hgt, cx + half * 0.8f, y - hgt * 0.6f}, body);
    pic.Polygon({cx - half * 0.68f, y - hgt * 0.62f, cx - half * 0.54f, y - hgt * 0.93f, cx + half * 0.54f, y - hgt * 0.93f,
                 cx + half * 0.68f, y - hgt * 0.62f}, glass);
    const Color tail = Fog(p, Color(0.95f, 0.12f, 0.1f), s);
    for (float side : {-1.0f, 1.0f}) {
        const float lx = cx + side * half * 0.72f;
        // The glow goes under the lamp, which keeps its sharp edge.
        if (p.night) pic.Glow(lx, y - hgt * 0.42f, half * 0.7f, WithAlpha(Color(1, 0.2f, 0.15f), 0.6f));
        pic.Rect(lx - half * 0.18f, y - hgt * 0.48f, lx + half * 0.18f, y - hgt * 0.36f, tail);
    }
    pic.Rect(cx - half * 0.3f, y - hgt * 0.3f, cx + half * 0.3f, y - hgt * 0.18f, Fog(p, Color(0.9f, 0.9f, 0.85f), s));
    pic.Rect(cx - half * 0.95f, y - hgt * 0.1f, cx + half * 0.95f, y - hgt * 0.02f, Fog(p, Color(0.08f, 0.08f, 0.09f), s));
}

void PaintTraffic(Painter& pic, const View& v, const Palette& p, const MapLook& look) {
    // A look with too few traffic paints falls back to a fixed red here and a fixed blue below.
    const Color first = look.trafficPaint.size() > 0 ? look.trafficPaint[0] : Color(0.80f, 0.14f, 0.12f);
    const Color second = look.trafficPaint.size() > 2 ? look.trafficPaint[2] : Color(0.16f, 0.36f, 0.78f);
    // The farther car first, so the nearer one would cover it where they meet.
    Car(pic, v, p, second, 0.75f, 3.2f);
    Car(pic, v, p, first, -0.25f, 1.55f);
}
}  // namespace

std::vector<uint8_t> PaintMapPicture(const MapLook& look, int width, int height) {
    Painter pic(width, height);
    View v;
    v.w = static_cast<float>(width);
    v.h = static_cast<float>(height);
    v.horizon = 0.44f * v.h;
    // The height limits the road in wide pictures: at 480 × 270 it is min(240, 162) = 162, which
    // leaves 78 pixels beside the road on each side of the bottom row.
    v.halfRoad = std::min(0.5f * v.w, 0.6f * v.h);
    Palette p;
    p.sky = look.sky;
    // A sky of (0.1, 0.1, 0.2) has a luma of 0.111 and counts as night; (0.5, 0.7, 0.9) has 0.662
    // and is day.
    p.night = Luma(look.sky) < 0.25f;
    p.top = Scale(look.sky, p.night ? 0.6f : 0.9f);
    // Must be set before farGround, which mixes it in. By day the haze is the sky whitened by 35%;
    // at night it takes 18% of the light's colour.
    p.haze = Opaque(Mix(look.sky, p.night ? look.sunColor : Color::white(), p.night ? 0.18f : 0.35f));
    p.ground = look.verge;
    p.farGround = Opaque(Mix(look.verge, p.haze, 0.55f));
    PaintSky(pic, v, p, look);
    PaintSkyline(pic, v, p, look);
    PaintGround(pic, v, p, look);
    PaintProps(pic, v, p, look);
    PaintTraffic(pic, v, p, look);
    return pic.Pixels();
}
