/*
 * Builds a car's meshes from the numbers of a CarShape: cross-sections placed along z are skinned
 * into lofts, and boxes and cylinders add the small parts. Build picks the section positions once
 * and hands the same list to LowerBody and Greenhouse, so body and cabin are cut at the same
 * places. TopY and HalfWidth give the outline that sections and add-on parts both follow, which
 * keeps lamps and trim on the surface when a shape changes. Meshes bakes a shape on first use and
 * keeps the result. The nose points to +z and z = 0 is the middle of the length.
 */
#include "scenes/cars/CarBody.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {
constexpr float kArchGap = 0.045f;   // between tyre and arch
constexpr float kShoulder = 0.1f;    // the body's top edge sits this far in from its sides

// Cubic, and clamped so that a z past either end can't overshoot: t = 0.5 gives 1 - 0.125 = 0.875.
float Ease(float t) {   // quick start, gentle finish
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

float ArchRadius(const CarShape& s) { return s.wheelRadius + kArchGap; }

// Lower edge of the body at z: the sill, lifted near an axle to a circle centred at wheel height.
// With wheelRadius 0.33 the circle's radius is 0.375, so the edge peaks at 0.705 over the axle and
// is back at 0.33 on the rim; a sill higher than the circle wins.
float BottomY(const CarShape& s, float z) {
    float y = s.sill;
    const float r = ArchRadius(s);
    for (float axle : {s.frontAxle, s.rearAxle}) {
        const float dz = z - axle;
        if (std::fabs(dz) <= r) y = std::max(y, s.wheelRadius + std::sqrt(std::max(0.0f, r * r - dz * dz)));
    }
    return y;
}

// Where the body's stations lie: evenly along the length, close together round the arches,
// and on every edge the cabin's pieces need.
std::vector<float> Stations(const CarShape& s) {
    const float half = s.length * 0.5f;
    std::vector<float> z;
    for (float at = -half; at < half; at += 0.28f) z.push_back(at);
    z.push_back(half);
    const float r = ArchRadius(s);
    // The fractions crowd towards the rim because the circle falls steepest there: at 0.95 r it is
    // still 0.31 r above the wheel centre, at r it is level with it.
    for (float axle : {s.frontAxle, s.rearAxle})
        for (float k : {0.0f, 0.45f, 0.78f, 0.95f, 1.0f})
            for (float sign : {-1.0f, 1.0f}) z.push_back(axle + sign * k * r);
    // Just outside the rim the edge drops to the sill. This station 4 mm further out keeps that
    // step steep; without it the drop would slope across the gap to the next station.
    for (float axle : {s.frontAxle, s.rearAxle})
        for (float sign : {-1.0f, 1.0f}) z.push_back(axle + sign * (r + 0.004f));
    const float bz = (s.roofFrontZ + s.roofRearZ) * 0.5f - 0.05f;
    // Materials are chosen per segment, so every border between glass, roof, pillar and body needs
    // a station of its own or it would shift to the nearest one.
    for (float at : {s.cowlZ, s.roofFrontZ, s.roofRearZ, s.glassEndZ, s.roofRearZ + 0.12f, bz - 0.06f, bz + 0.06f,
                     s.cowlZ - 0.3f, s.glassEndZ - 0.2f, half - 0.06f, -half + 0.06f})
        z.push_back(at);
    std::sort(z.begin(), z.end());
    std::vector<float> out;
    for (float at : z) {
        if (at < -half || at > half) continue;
        // Needs the sorted order. Of two stations closer than 2 mm the rear one stays; the limit
        // must remain below the 4 mm of the arch-edge pairs.
        if (!out.empty() && at - out.back() < 0.002f) continue;
        out.push_back(at);
    }
    return out;
}

// Ring of ten points, from the bottom left along the underside and up over the right side. Edge e
// joins points e and e + 1, and LowerBody picks materials by these numbers, so the order must not
// change. The bottom stays at least 0.12 m under the top, or a high arch could turn the section
// inside out.
LoftSection Lower(const CarShape& s, float z) {
    const float w = CarBody::HalfWidth(s, z), top = CarBody::TopY(s, z);
    const float bottom = std::min(BottomY(s, z), top - 0.12f);
    const float h = top - bottom;
    // Fixed offsets on a tall section, shares of the height on a thin one. With h = 0.5 they are
    // 0.08 and 0.07; with h = 0.12 they shrink to 0.036 and 0.03, so low, mid and upper keep their
    // order.
    const float low = bottom + std::min(0.08f, h * 0.3f), mid = bottom + h * 0.5f, upper = top - std::min(0.07f, h * 0.25f);
    return {z,
            {{-(w - 0.06f), bottom}, {w - 0.06f, bottom}, {w, low}, {w, mid}, {w - 0.015f, upper}, {w - kShoulder, top},
             {-(w - kShoulder), top}, {-(w - 0.015f), upper}, {-w, mid}, {-w, low}}};
}

// Three runs from front to rear: straight up the windscreen, along the roof with a 2.5 cm crown,
// straight down the rear glass. The crown's sine is zero at both roof ends, so the runs meet
// without a step. The 0.01 floors avoid a division by zero when a pane is upright.
float CabinTopAt(const CarShape& s, float z) {
    if (z >= s.roofFrontZ) {
        const float t = (s.cowlZ - z) / std::max(0.01f, s.cowlZ - s.roofFrontZ);
        return s.beltY + (s.roofY - s.beltY) * std::clamp(t, 0.0f, 1.0f);
    }
    if (z >= s.roofRearZ) {
        const float t = (z - s.roofRearZ) / std::max(0.01f, s.roofFrontZ - s.roofRearZ);
        return s.roofY + 0.025f * std::sin(3.14159265f * t);
    }
    const float t = (s.roofRearZ - z) / std::max(0.01f, s.roofRearZ - s.glassEndZ);
    return s.roofY + (s.glassEndY - s.roofY) * std::clamp(t, 0.0f, 1.0f);
}

LoftSection Cabin(const CarShape& s, float z) {
    // The base starts at the inner end of the lower body's shoulder, so the cabin closes onto it;
    // tumble is how far each side leans in at the top.
    const float wb = CarBody::HalfWidth(s, z) - kShoulder, wr = wb - s.tumble, top = CabinTopAt(s, z);
    return {z, {{-wb, s.beltY}, {wb, s.beltY}, {wr, top}, {-wr, top}}};
}

// Segment s of a loft lies between stations s and s + 1; its middle says what it is.
float Mid(const std::vector<LoftSection>& st, int s) { return (st[size_t(s)].z + st[size_t(s) + 1].z) * 0.5f; }

void LowerBody(const CarShape& s, const std::vector<float>& z, ModelKit& kit) {
    std::vector<LoftSection> st;
    for (float at : z) st.push_back(Lower(s, at));
    // Edges: 0 underside (never seen from above the road, so not drawn), 1 and 9 the black
    // sills, 2 3 / 7 8 the sides, 4 6 the shoulders, 5 the top.
    auto inCabin = [&](int seg) { const float m = Mid(st, seg); return m < s.cowlZ && m > s.glassEndZ; };
    // With <= here and > in inCabin no segment can be both, so the open cabin and the bed floor
    // never overlap.
    auto inBed = [&](int seg) { return s.bed && Mid(st, seg) <= s.glassEndZ; };
    kit.Loft(Look::Trim, st, [&](int e, int) { return e == 1 || e == 9; });
    kit.Loft(Look::Paint, st, [&](int e, int seg) {
        if (e == 0 || e == 1 || e == 9) return false;
        if (e == 5) return !inCabin(seg) && !inBed(seg);
        return true;
    });
    if (s.bed) kit.Loft(Look::Trim, st, [&](int e, int seg) { return e == 5 && inBed(seg); });
    // The cabin's inside: floor, door panels and the bulkheads, seen only from the driver's seat.
    kit.Loft(Look::Interior, st, [&](int e, int seg) { return inCabin(seg) && e != 1 && e != 9 && e != 5; }, true);
    // The tolerance matches the merging in Stations, where a neighbour up to 2 mm away may stand
    // in for the exact edge. The flags are the reverse of the outer caps below, so the bulkheads
    // face into the cabin.
    for (const LoftSection& sec : st) {
        if (std::fabs(sec.z - s.cowlZ) < 0.002f) kit.Cap(Look::Interior, sec, false);
        if (std::fabs(sec.z - s.glassEndZ) < 0.002f) kit.Cap(Look::Interior, sec, true);
    }
    kit.Cap(Look::Paint, st.back(), true);
    kit.Cap(Look::Paint, st.front(), false);
}

void Greenhouse(const CarShape& s, const std::vector<float>& z, ModelKit& kit) {
    std::vector<LoftSection> st;
    for (float at : z)
        if (at >= s.glassEndZ - 0.001f && at <= s.cowlZ + 0.001f) st.push_back(Cabin(s, at));
    // A segment needs two sections.
    if (st.size() < 2) return;
    const float bz = (s.roofFrontZ + s.roofRearZ) * 0.5f - 0.05f;
    if (s.openTop) {
        // Only the windscreen in its frame, then the seats and roll hoops in the open.
        auto screen = [&](int seg) { return Mid(st, seg) > s.roofFrontZ; };
        kit.Loft(Look::Glass, st, [&](int e, int seg) { return e == 2 && screen(seg); });
        kit.Loft(Look::Roof, st, [&](int e, int seg) { return (e == 1 || e == 3) && screen(seg); });
        for (float x : {-0.38f, 0.38f}) {
            const float seatZ = s.roofRearZ + 0.1f;
            kit.Box(Look::Interior, {0.5f, 0.12f, 0.5f}, {x, s.sill + 0.25f, seatZ + 0.25f});
            kit.Box(Look::Interior, {0.5f, 0.62f, 0.12f}, {x, s.sill + 0.55f, seatZ - 0.02f}, {-12, 0, 0});
            kit.Cylinder(Look::Chrome, 0.03f, 0.5f, 8, {x, s.beltY + 0.2f, seatZ - 0.18f});
            kit.Cylinder(Look::Interior, 0.1f, 0.08f, 12, {x, s.sill + 0.68f, s.cowlZ - 0.35f}, {70, 0, 0});
        }
        return;
    }
    // Edges: 0 the base (hidden), 1 and 3 the sides, 2 the top.
    auto roof = [&](int seg) { const float m = Mid(st, seg); return m < s.roofFrontZ && m > s.roofRearZ; };
    // Side glass ends 12 cm ahead of the roof's rear edge, and the rest of the side becomes frame.
    // A roof from 0.5 to -0.7 puts bz at -0.15, so the pillar fills -0.21 to -0.09, exactly
    // between the two stations made for it.
    auto window = [&](int seg) {
        const float m = Mid(st, seg);
        if (s.bPillar && std::fabs(m - bz) < 0.06f) return false;
        return m < s.roofFrontZ + 0.02f && m > s.roofRearZ + 0.12f;
    };
    // On edges 1 to 3 the glass and roof tests are opposites, so no panel is doubled or left open.
    // The interior lining repeats the roof's test to leave the panes clear.
    kit.Loft(Look::Glass, st, [&](int e, int seg) { return (e == 2 && !roof(seg)) || ((e == 1 || e == 3) && window(seg)); });
    kit.Loft(Look::Roof, st, [&](int e, int seg) { return (e == 2 && roof(seg)) || ((e == 1 || e == 3) && !window(seg)); });
    kit.Loft(Look::Interior, st, [&](int e, int seg) { return (e == 2 && roof(seg)) || ((e == 1 || e == 3) && !window(seg)); },
             true);
    // A rear glass that ends above the belt leaves an upright opening at the back; one that runs
    // down to the belt leaves nothing to close.
    if (s.glassEndY - s.beltY > 0.03f) kit.Cap(Look::Glass, st.front(), false);
}

void Details(const CarShape& s, ModelKit& kit) {
    const float half = s.length * 0.5f, w = s.halfWidth;
    const float noseTop = CarBody::TopY(s, half - 0.06f), tailTop = CarBody::TopY(s, -half + 0.05f);
    // Lamps: headlamps at the nose's upper corners, rear lamps across the tail.
    for (float side : {-1.0f, 1.0f}) {
        // Placed by the local width, since the nose is narrower than the car: halfWidth 0.9 is
        // about 0.82 here, which puts the lamp's centre at 0.54 and its outer end at 0.71, still
        // on the body.
        const float fx = side * CarBody::HalfWidth(s, half - 0.05f) * 0.66f;
        kit.Box(Look::HeadLens, {0.34f, 0.09f, 0.1f}, {fx, noseTop - 0.06f, half - 0.05f}, {-8, side * 6.0f, 0});
        const float rx = side * CarBody::HalfWidth(s, -half + 0.04f) * 0.7f;
        kit.Box(Look::TailLens, {0.34f, 0.1f, 0.06f}, {rx, tailTop - 0.08f, -half + 0.015f});
        // Mirrors on the doors, just behind the windscreen.
        kit.Box(Look::Trim, {0.11f, 0.08f, 0.14f}, {side * (w + 0.04f), s.beltY + 0.06f, s.cowlZ - 0.14f});
        kit.Box(Look::Chrome, {0.02f, 0.025f, 0.11f}, {side * (w + 0.004f), s.beltY - 0.08f, (s.roofFrontZ + s.roofRearZ) * 0.5f + 0.3f});
        if (s.sideSkirts) {
            // Fills just the gap between the arches: axles at 1.35 and -1.35 with r = 0.375 leave
            // 1.95 m.
            const float len = (s.frontAxle - s.rearAxle) - 2.0f * ArchRadius(s);
            kit.Box(Look::Trim, {0.07f, 0.1f, len}, {side * (w + 0.01f), s.sill + 0.04f, (s.frontAxle + s.rearAxle) * 0.5f});
        }
        if (s.roofRails) {
            const float len = s.roofFrontZ - s.roofRearZ + 0.2f;
            const float rx2 = side * (CarBody::HalfWidth(s, 0) - kShoulder - s.tumble - 0.06f);
            kit.Box(Look::Trim, {0.05f, 0.06f, len}, {rx2, s.roofY + 0.06f, (s.roofFrontZ + s.roofRearZ) * 0.5f});
        }
    }
    // Bumpers, grille, plates.
    const float frontW = CarBody::HalfWidth(s, half) * 2.0f, rearW = CarBody::HalfWidth(s, -half) * 2.0f;
    kit.Box(Look::Trim, {frontW - 0.1f, 0.11f, 0.12f}, {0, s.sill + 0.06f, half - 0.03f});
    kit.Box(Look::Trim, {rearW - 0.1f, 0.11f, 0.12f}, {0, s.sill + 0.06f, -half + 0.03f});
    // Style 1 doubles the height and style 2 widens the grille to 70% of the nose; other values
    // give the small one.
    const float grilleH = s.grilleStyle == 1 ? 0.2f : 0.1f, grilleW = s.grilleStyle == 2 ? frontW * 0.7f : frontW * 0.42f;
    kit.Box(Look::Trim, {grilleW, grilleH, 0.05f}, {0, (s.noseY + s.sill) * 0.5f + 0.06f, half - 0.005f});
    // The bumper's face lies at half + 0.03, so this plate, reaching from half + 0.025 to half +
    // 0.045, is rooted in it and still shows in front.
    kit.Box(Look::HeadLens, {0.42f, 0.09f, 0.02f}, {0, s.sill + 0.08f, half + 0.035f});
    kit.Box(Look::HeadLens, {0.42f, 0.09f, 0.02f}, {0, s.sill + 0.2f, -half - 0.005f});
    // Wheel wells: dark behind the arches, so the road never shows through above a tyre.
    const float r = ArchRadius(s);
    for (float axle : {s.frontAxle, s.rearAxle}) {
        // The box ends 1 cm below the arch's crown and at least 4 cm below the body's top, so it
        // can't poke through the bonnet or deck.
        const float bottom = s.sill - 0.02f, top = std::min(s.wheelRadius + r - 0.01f, CarBody::TopY(s, axle) - 0.04f);
        kit.Box(Look::Trim, {2.0f * w - 0.08f, top - bottom, 2.0f * r}, {0, (top + bottom) * 0.5f, axle});
    }
    // Exhaust pipes.
    for (float x : s.twinPipes ? std::vector<float>{-0.35f * w, 0.35f * w} : std::vector<float>{0.45f * w})
        kit.Cylinder(Look::Chrome, 0.045f, 0.16f, 10, {x, s.sill + 0.05f, -half - 0.03f}, {90, 0, 0});
    if (s.wing) {
        kit.Box(Look::Trim, {2.0f * w - 0.25f, 0.035f, 0.3f}, {0, s.deckY + 0.26f, -half + 0.22f}, {-6, 0, 0});
        for (float side : {-1.0f, 1.0f})
            kit.Box(Look::Trim, {0.04f, 0.26f, 0.12f}, {side * (w - 0.38f), s.deckY + 0.12f, -half + 0.26f});
    }
    if (s.lip) kit.Box(Look::Trim, {2.0f * w - 0.45f, 0.04f, 0.12f}, {0, s.deckY + 0.025f, -half + 0.12f});
    if (s.scoop) {
        // Halfway between cowl and nose, with its height taken from TopY so that it sits on the
        // sloping bonnet.
        const float z = (s.cowlZ + half) * 0.5f;
        kit.Box(Look::Trim, {0.55f, 0.09f, 0.55f}, {0, CarBody::TopY(s, z) + 0.03f, z}, {-4, 0, 0});
    }
}
}  // namespace

namespace CarBody {
float CabinTop(const CarShape& shape, float z) { return CabinTopAt(shape, z); }

// Top line of the lower body from nose to tail: an eased rise to the cowl, 0.3 m of ramp up to the
// belt, level along the cabin, 0.2 m of ramp to the deck, then an eased fall to the tail.
// Neighbouring pieces give the same height where they meet, so changing one end means changing the
// other.
float TopY(const CarShape& s, float z) {
    const float half = s.length * 0.5f;
    if (z >= s.cowlZ) return s.noseY + (s.bonnetY - s.noseY) * Ease((half - z) / std::max(0.01f, half - s.cowlZ));
    const float rearStart = s.bed ? s.glassEndZ : s.glassEndZ - 0.2f;
    if (z >= rearStart) {
        // Along the cabin the beltline; behind it the deck starts.
        const float belt = s.bonnetY + (s.beltY - s.bonnetY) * std::clamp((s.cowlZ - z) / 0.3f, 0.0f, 1.0f);
        if (z >= s.glassEndZ) return belt;
        return s.beltY + (s.deckY - s.beltY) * std::clamp((s.glassEndZ - z) / 0.2f, 0.0f, 1.0f);
    }
    // A bed skips the ramp to the deck, because its rearStart is glassEndZ itself; its walls carry
    // on from belt height.
    const float deck = s.bed ? s.beltY : s.deckY;
    return s.tailY + (deck - s.tailY) * Ease((z + half) / std::max(0.01f, rearStart + half));
}

// Rounds the plan view: the last 0.55 m of the nose narrows by up to 11% and the last 0.35 m of
// the tail by up to 7%, so 0.9 becomes 0.801 and 0.837 at the tips. The squared terms start with
// zero slope, which avoids a crease in the sides.
float HalfWidth(const CarShape& s, float z) {
    const float half = s.length * 0.5f;
    float w = s.halfWidth;
    const float front = half - z, rear = z + half;
    if (front < 0.55f) w *= 1.0f - 0.11f * (1.0f - front / 0.55f) * (1.0f - front / 0.55f);
    if (rear < 0.35f) w *= 1.0f - 0.07f * (1.0f - rear / 0.35f) * (1.0f - rear / 0.35f);
    return w;
}

void Build(const CarShape& shape, ModelKit& kit) {
    const std::vector<float> z = Stations(shape);
    LowerBody(shape, z, kit);
    Greenhouse(shape, z, kit);
    Details(shape, kit);
}

// The cache key is the shape's address, not its contents: a shape must stay in place and unchanged
// after its first call, or the old meshes are returned for it. Later insertions don't move map
// entries, so the returned reference stays valid.
const BodyMeshes& Meshes(const CarShape& shape) {
    static std::map<const CarShape*, BodyMeshes> baked;
    auto [it, fresh] = baked.try_emplace(&shape);
    if (fresh) {
        ModelKit kit;
        Build(shape, kit);
        it->second = kit.BakeAll();
    }
    return it->second;
}
}  // namespace CarBody
