// Icons: bold, rounded white glyphs on a 48-unit square with a soft shadow, so they read on
// any button colour and on the road; coins, stars and trophies come in gold.
#include <cmath>

#include "tools/uikit/Kit.h"
#include "tools/uikit/Palette.h"

namespace uk {
namespace {
using namespace pal;
// The shapes below have their coordinates written for this square, so another value would change
// the canvas but not the drawings on it.
constexpr float kIcon = 48;

// The shadow goes down first because Shadow also paints beneath the shape itself; in the other
// order it would darken the glyph.
void Glyph(Picture& p, const Sdf& shape, Rgba c = kWhite) {
    p.Shadow(shape, {0, 1.5f}, 2.5f, Hex(0x000000, 0.45f));
    p.Fill(shape, c);
}

Sdf Pause() { return Union(RoundBox({17, 24}, {4.5f, 14}, 2.5f), RoundBox({31, 24}, {4.5f, 14}, 2.5f)); }
// Growing a polygon pushes its edges outwards and rounds its corners by the same amount. Many of
// the shapes below get their soft corners this way, so their points lie inside the final outline.
Sdf Play() { return Grow(Polygon({{17, 11}, {38, 24}, {17, 37}}), 2); }
Sdf Camera() {
    Sdf body = Union(RoundBox({24, 27}, {17, 12}, 4), RoundBox({24, 14}, {6, 3.5f}, 2));
    // The lens hole is cut before the smaller disc is put back, which leaves a clear ring 3.5
    // units wide between them.
    return Union(Subtract(body, Circle({24, 27}, 8)), Circle({24, 27}, 4.5f));
}
Sdf Horn() {
    Sdf bell = Grow(Polygon({{19, 20}, {33, 10}, {33, 38}, {19, 28}}), 1.5f);
    Sdf neck = Union(RoundBox({13, 24}, {6, 3.5f}, 1.5f), Circle({7, 24}, 4));
    Sdf waves = Union(Capsule({39, 17}, {44, 14}, 1.6f),
                      Union(Capsule({39, 24}, {45, 24}, 1.6f), Capsule({39, 31}, {44, 34}, 1.6f)));
    return Union(Union(bell, neck), waves);
}
Sdf Bolt() { return Grow(Polygon({{29, 4}, {12, 27}, {22, 27}, {18, 44}, {36, 19}, {26, 19}, {31, 4}}), 0.8f); }
// A pedal seen from the seat: a ridged plate, narrower at its far end, on its hinge.
Sdf Pedal(float topHalf, float bottomHalf, float top, float bottom) {
    Sdf plate = Grow(Polygon({{24 - topHalf, top}, {24 + topHalf, top}, {24 + bottomHalf, bottom}, {24 - bottomHalf, bottom}}), 2.5f);
    const float span = bottom - top;
    for (int i = 1; i <= 3; ++i) {
        const float y = top + span * static_cast<float>(i) / 4.0f;
        // The ridge follows the plate's taper and stops short of its sides. For the gas pedal's
        // middle ridge the half width is 8 − 3.5 = 4.5, at y = 21. The result must stay positive,
        // so very narrow plates do not work.
        const float half = topHalf + (bottomHalf - topHalf) * static_cast<float>(i) / 4.0f - 3.5f;
        plate = Subtract(plate, Capsule({24 - half, y}, {24 + half, y}, 1.3f));
    }
    return Union(plate, RoundBox({24, bottom + 5.5f}, {bottomHalf * 0.55f, 2}, 2));
}
Sdf Arrow(bool left) {
    // The sign mirrors the arrow about x = 24: the tip lands at 12 for left and 36 for right.
    // Mirroring also reverses the order of the points, which Polygon accepts either way.
    const float s = left ? 1.0f : -1.0f;
    return Grow(Polygon({{24 - 12 * s, 24}, {24 + 9 * s, 10}, {24 + 9 * s, 38}}), 2.5f);
}
Sdf Gear() {
    Sdf g = Circle({24, 24}, 13);
    // Each tooth starts as a box at the top and is turned about the centre. It reaches down to y
    // 13.5 while the disc's top is at 11, so the two overlap without a seam.
    for (int i = 0; i < 8; ++i) g = Union(g, Rotate(RoundBox({24, 8.5f}, {4, 5}, 1.5f), {24, 24}, 45.0f * static_cast<float>(i)));
    return Subtract(g, Circle({24, 24}, 5.5f));
}
Sdf Speaker() { return Union(RoundBox({11, 24}, {4, 6.5f}, 1.5f), Grow(Polygon({{13, 18}, {24, 9}, {24, 39}, {13, 30}}), 1.2f)); }
Sdf Arc(V2 c, float r, float w, float halfAngle) {
    // The right-hand part of a ring, within ±halfAngle of +x.
    const float cs = CosDeg(halfAngle), sn = SinDeg(halfAngle);
    // A triangle stands in for the sector, so its far side is straight. At 50° that side is 25.7
    // from `c`, beyond the larger arc's outer edge at 16.6. Half angles must stay well below 90°
    // for this to hold.
    Sdf wedge = Polygon({c, {c.x + 40 * cs, c.y - 40 * sn}, {c.x + 40 * cs, c.y + 40 * sn}});
    return Intersect(Ring(c, r, w), wedge);
}
Sdf SoundOn() { return Union(Speaker(), Union(Arc({24, 24}, 8, 3.2f, 50), Arc({24, 24}, 15, 3.2f, 50))); }
Sdf SoundOff() { return Union(Speaker(), Union(Capsule({30, 18}, {42, 30}, 2), Capsule({42, 18}, {30, 30}, 2))); }
Sdf Mirror() {
    Sdf frame = Stroke(RoundBox({24, 19}, {18, 9}, 8), 3.5f);
    Sdf glint = Capsule({15, 22}, {21, 15}, 1.3f);
    return Union(Union(frame, glint), Union(RoundBox({24, 33}, {2.5f, 5}, 1), RoundBox({24, 39}, {8, 2}, 2)));
}
Sdf Share() {
    const V2 a{34, 12}, b{14, 24}, c{34, 36};
    return Union(Union(Circle(a, 6), Union(Circle(b, 6), Circle(c, 6))), Union(Capsule(a, b, 2), Capsule(b, c, 2)));
}
Sdf Back() {
    return Union(Capsule({13, 24}, {37, 24}, 3.2f), Union(Capsule({13, 24}, {24, 13}, 3.2f), Capsule({13, 24}, {24, 35}, 3.2f)));
}
Sdf Restart() {
    // Three quarters of a ring, its arrow head at the top end pointing on round.
    Sdf gap = Polygon({{24, 24}, {24 + 30 * CosDeg(40), 24 - 30 * SinDeg(40)}, {24, -6}});
    // The gap runs from 40° above +x to straight up. Its far side lies about 27 units out, past
    // the ring's outer radius of 15.25, so it cuts the whole width of the ring.
    Sdf arc = Subtract(Ring({24, 25}, 13, 4.5f), gap);
    return Union(arc, Grow(Polygon({{22, 4}, {34, 12}, {22, 19}}), 1));
}
Sdf Close() { return Union(Capsule({13, 13}, {35, 35}, 3.6f), Capsule({35, 13}, {13, 35}, 3.6f)); }
Sdf Lock() {
    // The box keeps only what lies above y = 22 and drops the lower part of the loop. The body
    // starts at y = 20, so the shackle's cut ends are hidden in it.
    Sdf shackle = Intersect(Stroke(RoundBox({24, 17}, {9, 11}, 9), 4), RoundBox({24, 12}, {14, 10}, 0));
    Sdf body = RoundBox({24, 31}, {14, 11}, 4);
    Sdf hole = Union(Circle({24, 29}, 3), RoundBox({24, 34}, {1.5f, 4}, 1));
    return Union(shackle, Subtract(body, hole));
}
std::vector<V2> StarPoints(V2 c, float outer, float inner) {
    std::vector<V2> pts;
    for (int i = 0; i < 10; ++i) {
        // Starting at −90 puts the first point at the top, since y is added downwards here. Even
        // points are tips and odd ones are the notches between them, 36° apart.
        const float a = -90.0f + 36.0f * static_cast<float>(i);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * CosDeg(a), c.y + r * SinDeg(a)});
    }
    return pts;
}

void DrawCoin(Picture& p) {
    const V2 c{24, 24};
    p.Shadow(Circle(c, 19), {0, 2}, 2.5f, Hex(0x000000, 0.4f));
    p.Fill(Circle(c, 19), kGoldDeep);
    // The face sits 1.5 above the rim's centre, leaving 0.5 of dark rim at the top and 3.5 at the
    // bottom.
    p.Fill(Circle({24, 22.5f}, 17), VerticalGradient(Hex(0xFFE680), kGold, 6, 40));
    p.Fill(Ring({24, 22.5f}, 12, 2), WithAlpha(kGoldDeep, 0.8f));
    p.Fill(RoundBox({24, 22.5f}, {2.6f, 7}, 1.5f), kGoldDeep);
    // The triangle opens from the middle to the upper left, so only that part of the ring remains
    // as a glint.
    p.Fill(Intersect(Ring({24, 22.5f}, 14.5f, 1.8f), Polygon({{24, 22}, {2, 2}, {24, 2}})), WithAlpha(kWhite, 0.7f));
}
void DrawStar(Picture& p) {
    Sdf star = Grow(Polygon(StarPoints({24, 25}, 20, 8.5f)), 1.2f);
    p.Shadow(star, {0, 2}, 2.5f, Hex(0x000000, 0.4f));
    p.Fill(star, kGoldDeep);
    // The second Grow works on the already grown star: it leaves a dark border 2.2 wide all round
    // and ends 1 unit inside the original points.
    p.Fill(Grow(star, -2.2f), VerticalGradient(Hex(0xFFEE99), kGold, 6, 42));
}
void DrawTrophy(Picture& p) {
    Sdf cup = Grow(Polygon({{12, 7}, {36, 7}, {33, 22}, {24, 28}, {15, 22}}), 1.5f);
    Sdf handles = Union(Stroke(Circle({10.5f, 14}, 5), 3), Stroke(Circle({37.5f, 14}, 5), 3));
    Sdf stem = Union(RoundBox({24, 32}, {3, 5}, 1), RoundBox({24, 40}, {10, 3.5f}, 1.5f));
    Sdf trophy = Union(Union(cup, handles), stem);
    p.Shadow(trophy, {0, 2}, 2.5f, Hex(0x000000, 0.4f));
    p.Fill(trophy, kGoldDeep);
    // Only the cup gets the bright face; the handles and the stem keep the dark gold painted just
    // before.
    p.Fill(Grow(cup, -2), VerticalGradient(Hex(0xFFEE99), kGold, 6, 28));
    p.Fill(Polygon(StarPoints({24, 16}, 5, 2.2f)), WithAlpha(kWhite, 0.9f));
}
}  // namespace

void AddIcons(std::vector<SpriteDef>& out) {
    struct Plain {
        const char* name;
        Sdf (*shape)();
    };
    // The parameterised shapes are wrapped in lambdas without captures, because only those convert
    // to the plain function pointer the table holds.
    const Plain plain[] = {
        {"icon_pause", Pause},   {"icon_play", Play},         {"icon_camera", Camera},
        {"icon_horn", Horn},     {"icon_boost", Bolt},        {"icon_settings", Gear},
        {"icon_sound_on", SoundOn}, {"icon_sound_off", SoundOff}, {"icon_mirrors", Mirror},
        {"icon_share", Share},   {"icon_restart", Restart},   {"icon_back", Back},         {"icon_close", Close},
        {"icon_lock", Lock},
        {"icon_gas", [] { return Pedal(6.5f, 9.5f, 5, 37); }},
        {"icon_brake", [] { return Pedal(12, 15, 12, 35); }},
        {"icon_steer_left", [] { return Arrow(true); }},
        {"icon_steer_right", [] { return Arrow(false); }},
    };
    // The function pointer is copied into the drawing function. The table is gone by the time
    // BuildAtlas calls it, so a reference to `icon` would dangle. The shape itself is built only
    // then.
    for (const Plain& icon : plain)
        out.push_back({icon.name, kIcon, kIcon, 0, 0, 0, 0, [shape = icon.shape](Picture& p) { Glyph(p, shape()); }});
    out.push_back({"icon_coin", kIcon, kIcon, 0, 0, 0, 0, DrawCoin});
    out.push_back({"icon_star", kIcon, kIcon, 0, 0, 0, 0, DrawStar});
    out.push_back({"icon_trophy", kIcon, kIcon, 0, 0, 0, 0, DrawTrophy});
}

}  // namespace uk
