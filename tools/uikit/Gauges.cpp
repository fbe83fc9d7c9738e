// The HUD's instruments (speedometer dial, needle, continue ring, steering wheel), the
// countdown numbers and the reward effects.
#include <cmath>
#include <string>

#include "tools/uikit/DialGeometry.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Palette.h"

namespace uk {
namespace {
using namespace pal;

// A point `r` from `c` at `degrees` counter-clockwise from +x on the screen (y down here).
V2 At(V2 c, float r, float degrees) { return {c.x + r * CosDeg(degrees), c.y - r * SinDeg(degrees)}; }
// Screen angle of `p` about `c`, 0 … 360.
float AngleAbout(V2 c, V2 p) {
    // The screen's y grows downwards, so y is subtracted the other way round to make up positive.
    // Atan2Deg answers within ±180, and the lower half is lifted by a full turn: a point straight
    // below `c` gives −90, then 270.
    const float a = Atan2Deg(c.y - p.y, p.x - c.x);
    return a < 0 ? a + 360.0f : a;
}
// The pie slice from `from` to `to` degrees (counter-clockwise), as a fan polygon.
Sdf Wedge(V2 c, float from, float to, float r) {
    // The centre comes first, then 25 points along the arc. The arc is made of straight chords, so
    // callers pass an `r` well beyond the ring they cut, and only the two straight sides show.
    std::vector<V2> pts{c};
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) pts.push_back(At(c, r, from + (to - from) * static_cast<float>(i) / steps));
    return Polygon(pts);
}
// Green at rest, amber at speed, red at the top of the scale.
Rgba SpeedColour(float t) {
    // Both halves meet at amber when t is 0.55, which is 82.5 km/h on the dial. Mix does not
    // clamp, so t should stay within 0 … 1.
    return t < 0.55f ? Mix(kGo, kAmber, t / 0.55f) : Mix(kAmber, kStop, (t - 0.55f) / 0.45f);
}

void DrawDial(Picture& p) {
    using namespace dial;
    const V2 c{kPivotX, kPivotY};
    // The box spans y 2 … 146 while the circle would reach 197, so the box cuts the dial flat at
    // the bottom and the circle rounds its top.
    const Sdf body = Intersect(Circle(c, 97), RoundBox({100, 74}, {98, 72}, 18));
    p.Shadow(body, {0, 3}, 4, Hex(0x000000, 0.45f));
    p.Fill(body, VerticalGradient(WithAlpha(Hex(0x26385F), 0.92f), WithAlpha(kNight, 0.92f), 4, 146));
    // Shrinking by half the line's width first keeps the whole 3-unit stroke inside the body's
    // edge.
    p.Fill(Stroke(Grow(body, -1.5f), 3), WithAlpha(kWhite, 0.85f));
    // The speed band under the marks, coloured by the speed it stands for.
    const float lo = kZeroAngle - kSweep, hi = kZeroAngle;
    // The ring runs from radius 80 to 86, so the band ends flush with the marks' outer ends.
    const Sdf band = Intersect(Ring(c, kTickOuter - 3, 6), Wedge(c, lo, hi, 140));
    // The inverse of AngleOf: 165° gives 0 (green), 10° gives 1 (red), and 87.5° gives 0.5, the
    // colour of 75 km/h.
    p.Fill(band, [c](V2 q) { return SpeedColour((kZeroAngle - AngleAbout(c, q)) / kSweep); });
    // The small allowance keeps the mark at full speed itself, which makes 16 marks with a
    // numbered one at every third.
    for (float v = 0; v <= kFullSpeed + 0.01f; v += kMinorStep) {
        const float a = AngleOf(v);
        const bool major = std::fmod(v, kMajorStep) < 0.01f;
        // Numbered marks reach in to radius 69 and the others to 77. The numbers sit at radius 54,
        // clear of both.
        const float inner = major ? kTickOuter - 17 : kTickOuter - 9;
        p.Fill(Capsule(At(c, kTickOuter, a), At(c, inner, a), major ? 1.6f : 0.9f),
               major ? kWhite : WithAlpha(kWhite, 0.75f));
        if (major)
            p.Text(std::to_string(static_cast<int>(v)), At(c, kTickOuter - 32, a), 15, kWhite);
    }
    p.Text("km/h", {100, 140}, 10, WithAlpha(kWhite, 0.7f));
}

// The needle is drawn pointing along +x, its tail at the left, so a rotation of AngleOf(speed)
// lays it on that speed's mark. It tapers from 7 units high at the tail to a point.
void DrawNeedle(Picture& p) {
    const float h = p.height() * 0.5f;
    const Sdf needle = Polygon({{2, h - 3.5f}, {p.width() - 4, h - 1.2f}, {p.width() - 1.5f, h}, {p.width() - 4, h + 1.2f}, {2, h + 3.5f}});
    p.Shadow(needle, {0, 1.5f}, 2, Hex(0x000000, 0.5f));
    p.Fill(needle, VerticalGradient(Hex(0xFF7A45), kStopDeep, h - 3.5f, h + 3.5f));
    p.Fill(Capsule({8, h}, {p.width() - 10, h}, 0.5f), WithAlpha(kWhite, 0.8f));
}

void DrawHub(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    p.Shadow(Circle(c, 10), {0, 1.5f}, 2, Hex(0x000000, 0.5f));
    p.Fill(Circle(c, 10), VerticalGradient(Hex(0xE8ECF4), Hex(0x8C96AA), c.y - 10, c.y + 10));
    p.Fill(Circle(c, 4.5f), kStop);
}

// The groove covers radius 43.5 … 56.5 and DrawRingFill's ring 44.5 … 55.5, about the centre of an
// equally large sprite. Laid over each other they leave a 1-unit margin, so change the two
// together.
void DrawRingTrack(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    p.Shadow(Circle(c, 60), {0, 3}, 5, Hex(0x000000, 0.45f));
    p.Fill(Circle(c, 60), WithAlpha(kNight, 0.9f));
    p.Fill(Ring(c, 50, 13), WithAlpha(kWhite, 0.12f));
    p.Fill(Ring(c, 59, 2.5f), WithAlpha(kWhite, 0.85f));
}

void DrawRingFill(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    // Drains clockwise from the top: full it is amber, the last part is red.
    p.Fill(Ring(c, 50, 11), [c](V2 q) {
        // The share of a turn clockwise from the top; adding 720 keeps fmod's input positive. The
        // right-hand side (0°) gives 0.25, which is 40% of the way from red to amber, and full
        // amber starts at 0.625.
        const float fromTop = std::fmod(90.0f - AngleAbout(c, q) + 720.0f, 360.0f) / 360.0f;
        return Mix(kStop, kAmber, std::fmin(fromTop * 1.6f, 1.0f));
    });
    p.Fill(Ring(c, 53, 2), WithAlpha(kWhite, 0.35f));
}

void DrawWheel(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const Sdf rim = Ring(c, 72, 17);
    // Spokes go left, right and down. Their round ends reach radius 77 or 78, inside the rim's
    // outer edge at 80.5, and the rim painted after them hides those ends.
    const Sdf spokes = Union(Union(Capsule(c, At(c, 70, 180), 7), Capsule(c, At(c, 70, 0), 7)), Capsule(c, At(c, 70, 270), 8));
    p.Shadow(Union(rim, spokes), {0, 3}, 4, Hex(0x000000, 0.5f));
    p.Fill(spokes, VerticalGradient(Hex(0x5A6478), Hex(0x2A3140), c.y - 10, c.y + 70));
    p.Fill(rim, VerticalGradient(Hex(0x4A5468), Hex(0x161B26), c.y - 80, c.y + 80));
    // Finger grips round the rim, and a light edge on its outside.
    for (int i = 0; i < 24; ++i) {
        const float a = 15.0f * static_cast<float>(i);
        p.Fill(Capsule(At(c, 66, a), At(c, 78, a), 1.1f), WithAlpha(kWhite, 0.12f));
    }
    p.Fill(Ring(c, 80, 1.5f), WithAlpha(kWhite, 0.45f));
    p.Fill(RoundBox(At(c, 72, 90), {5, 8.5f}, 2.5f), kAmber);   // the top mark shows how far it is turned
    // Painted after the spokes, the hub covers the place where they meet.
    p.Fill(Circle(c, 22), VerticalGradient(Hex(0x3C465A), Hex(0x1A202C), c.y - 22, c.y + 22));
    p.Fill(Ring(c, 21, 2), WithAlpha(kWhite, 0.4f));
    p.Fill(Circle(c, 11), VerticalGradient(Mix(kAmber, kWhite, 0.3f), kAmberDeep, c.y - 11, c.y + 11));
}

// The shadow is the same text drawn first, 2 right and 5 down. Longer text takes the smaller size
// so that "GO!" fits the square that a single digit fills. Without a loaded font Text draws
// nothing and the sprite stays transparent.
void DrawCount(Picture& p, const std::string& text, Rgba fill) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    p.Text(text, {c.x + 2, c.y + 5}, text.size() > 1 ? 80 : 110, Hex(0x000000, 0.45f), 7, Hex(0x000000, 0.45f));
    p.Text(text, c, text.size() > 1 ? 80 : 110, fill, 7, kInk);
}

void DrawSpinner(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    p.Fill(Ring(c, 24, 7), WithAlpha(kWhite, 0.15f));
    p.Fill(Intersect(Ring(c, 24, 7), Wedge(c, -10, 250, 60)), [c](V2 q) {
        // Opacity grows along the arc, from 0 at its −10° end to 1 at 250°. Halfway, at 120°, it
        // is 130 / 260 = 0.5. The fmod brings angles just below +x, such as 350°, back to the
        // start of the scale.
        return WithAlpha(kAmber, std::fmin(1.0f, std::fmod(AngleAbout(c, q) + 10.0f, 360.0f) / 260.0f));
    });
}

// Four tips at distance `r` alternate with four inner corners about 0.31 r from the centre, which
// gives the thin, pinched points.
std::vector<V2> Sparkle(V2 c, float r) {
    return {{c.x, c.y - r}, {c.x + r * 0.22f, c.y - r * 0.22f}, {c.x + r, c.y}, {c.x + r * 0.22f, c.y + r * 0.22f},
            {c.x, c.y + r}, {c.x - r * 0.22f, c.y + r * 0.22f}, {c.x - r, c.y}, {c.x - r * 0.22f, c.y - r * 0.22f}};
}

void DrawRays(Picture& p, Rgba colour, int rays) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    const float r = p.width() * 0.5f;
    for (int i = 0; i < rays; ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(rays);
        // Half a ray's width, in degrees: each ray fills 55% of its share of the turn. With 16
        // rays that is about 12.4° of every 22.5°.
        const float w = 180.0f / static_cast<float>(rays) * 0.55f;
        p.Fill(Polygon({c, At(c, r, a - w), At(c, r, a + w)}), [c, r, colour](V2 q) {
            // Opacity climbs from nothing at the centre to its peak at a quarter of the radius,
            // then falls to nothing at the rim. Without the climb the rays' tips would pile up
            // into a bright spot where they all meet.
            const float d = std::sqrt((q.x - c.x) * (q.x - c.x) + (q.y - c.y) * (q.y - c.y)) / r;
            return WithAlpha(colour, colour.a * std::fmax(0.0f, 1.0f - d) * std::fmin(1.0f, d * 4));
        });
    }
}

void DrawCoinBurst(Picture& p) {
    DrawRays(p, WithAlpha(kGold, 0.8f), 16);
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    // Coins flung outwards at fixed places (the burst scales up as it plays).
    const float places[][3] = {{20, 62, 9}, {75, 70, 8}, {130, 58, 10}, {200, 74, 7}, {250, 60, 9}, {315, 72, 8},
                               {45, 38, 6}, {160, 36, 6}, {285, 40, 6}};
    for (const auto& pl : places) {
        // Each place holds an angle, a distance and a coin radius, in that order, while At takes
        // the distance first.
        const V2 q = At(c, pl[1], pl[0]);
        p.Fill(Circle(q, pl[2]), kGoldDeep);
        // The face is 1.6 smaller and lifted by 0.8, so the dark rim shows 0.8 at the top and 2.4
        // at the bottom, like a coin's thickness.
        p.Fill(Circle({q.x, q.y - 0.8f}, pl[2] - 1.6f), Hex(0xFFE066));
        p.Fill(RoundBox({q.x, q.y - 0.8f}, {pl[2] * 0.16f, pl[2] * 0.45f}, 0.5f), kGoldDeep);
    }
    // These centres are absolute, so they suit only the 200-unit square that AddEffects gives this
    // sprite.
    for (const auto& s : {V2{40, 40}, V2{165, 45}, V2{150, 160}, V2{35, 150}, V2{100, 18}})
        p.Fill(Polygon(Sparkle(s, 8)), kWhite);
}

void DrawSparkle(Picture& p) {
    const V2 c{p.width() * 0.5f, p.height() * 0.5f};
    p.Shadow(Circle(c, 5), {0, 0}, 8, WithAlpha(kGold, 0.8f));
    p.Fill(Polygon(Sparkle(c, p.width() * 0.45f)), kWhite);
}
}  // namespace

// The sizes belong to the drawings: several of them use fixed radii about the centre, so a smaller
// sprite would crop its picture rather than shrink it. The four zeros mean no sliced border.
void AddGauges(std::vector<SpriteDef>& out) {
    out.push_back({"dial", dial::kWidth, dial::kHeight, 0, 0, 0, 0, DrawDial});
    out.push_back({"dial_needle", 84, 14, 0, 0, 0, 0, DrawNeedle});
    out.push_back({"dial_hub", 28, 28, 0, 0, 0, 0, DrawHub});
    out.push_back({"ring_track", 128, 128, 0, 0, 0, 0, DrawRingTrack});
    out.push_back({"ring_fill", 128, 128, 0, 0, 0, 0, DrawRingFill});
    out.push_back({"wheel", 170, 170, 0, 0, 0, 0, DrawWheel});
    out.push_back({"count_3", 150, 150, 0, 0, 0, 0, [](Picture& p) { DrawCount(p, "3", kGold); }});
    out.push_back({"count_2", 150, 150, 0, 0, 0, 0, [](Picture& p) { DrawCount(p, "2", kGold); }});
    out.push_back({"count_1", 150, 150, 0, 0, 0, 0, [](Picture& p) { DrawCount(p, "1", kGold); }});
    out.push_back({"count_go", 150, 150, 0, 0, 0, 0, [](Picture& p) { DrawCount(p, "GO!", kGo); }});
}

void AddEffects(std::vector<SpriteDef>& out) {
    out.push_back({"spinner", 64, 64, 0, 0, 0, 0, DrawSpinner});
    out.push_back({"coin_burst", 200, 200, 0, 0, 0, 0, DrawCoinBurst});
    out.push_back({"unlock_rays", 220, 220, 0, 0, 0, 0, [](Picture& p) { DrawRays(p, WithAlpha(kWhite, 0.7f), 20); }});
    out.push_back({"sparkle", 32, 32, 0, 0, 0, 0, DrawSparkle});
}

}  // namespace uk
