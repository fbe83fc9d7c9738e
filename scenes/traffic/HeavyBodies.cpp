/*
 * Models a lorry and a coach out of boxes and cylinders and hands back their baked meshes, one set
 * per combination of dimensions. A public call packs its five floats into a key and looks it up in
 * that vehicle's own cache; only a new key runs the kit function and bakes the result. The kits
 * work in the vehicle's space: y = 0 is the ground, +z the front, and z runs from minus to plus
 * half the length. The caches last for the whole run, so callers may keep the returned references.
 */
#include "scenes/traffic/HeavyBodies.h"

#include <array>
#include <map>

namespace {
// One trim box per axle spans both sides, stopping 0.03 short of each flank. It reaches 0.06 past
// the tyre at front and back: r = 0.5 gives a length of 1.12.
void Wells(ModelKit& k, float halfWidth, float bottom, float top, float r, std::initializer_list<float> axles) {
    for (float z : axles) k.Box(Look::Trim, {2.0f * halfWidth - 0.06f, top - bottom, 2.0f * r + 0.12f}, {0, (top + bottom) * 0.5f, z});
}

// Heights hang from `top` and lengths from `half`, so cab and box follow the template's size. For
// length 9.5 and top 3.5, half is 4.75, the cab roof is at 2.75 and the cab's centre at z = 3.65.
ModelKit LorryKit(float length, float w, float top, float front, float rear) {
    ModelKit k;
    const float half = length * 0.5f;
    const float cabLen = 2.2f, cabBottom = 0.6f, cabTop = top - 0.75f;
    const float cabZ = half - cabLen * 0.5f;
    // Chassis and bumpers.
    k.Box(Look::Trim, {1.1f, 0.28f, length - 0.3f}, {0, 0.62f, 0});
    k.Box(Look::Trim, {2.0f * w, 0.3f, 0.2f}, {0, 0.55f, half - 0.1f});
    k.Box(Look::Trim, {2.0f * w - 0.1f, 0.12f, 0.12f}, {0, 0.52f, -half + 0.06f});
    // The cab: body, deflector, windscreen, side windows, grille, lamps, steps.
    k.Box(Look::Paint, {2.0f * w - 0.06f, cabTop - cabBottom, cabLen}, {0, (cabTop + cabBottom) * 0.5f, cabZ});
    k.Box(Look::Paint, {2.0f * w - 0.2f, 0.55f, 1.1f}, {0, cabTop + 0.24f, cabZ - 0.35f}, {-14, 0, 0});
    k.Box(Look::Glass, {2.0f * w - 0.3f, 0.85f, 0.05f}, {0, cabTop - 0.55f, half + 0.005f}, {-6, 0, 0});
    for (float s : {-1.0f, 1.0f}) {
        k.Box(Look::Glass, {0.05f, 0.7f, 0.9f}, {s * (w - 0.02f), cabTop - 0.55f, cabZ + 0.3f});
        k.Box(Look::Trim, {0.1f, 0.35f, 0.08f}, {s * (w + 0.08f), cabTop - 0.35f, half - 0.25f});
        k.Box(Look::HeadLens, {0.36f, 0.18f, 0.06f}, {s * (w - 0.35f), 0.95f, half + 0.01f});
        k.Box(Look::TailLens, {0.3f, 0.14f, 0.06f}, {s * (w - 0.3f), 0.6f, -half - 0.01f});
        k.Box(Look::Trim, {0.3f, 0.06f, 0.35f}, {s * (w - 0.1f), 0.45f, cabZ + 0.2f});
    }
    k.Box(Look::Trim, {1.3f, 0.7f, 0.05f}, {0, 1.35f, half + 0.01f});
    // The box body behind the cab, up to the template's top, with its door seams.
    const float boxFront = half - cabLen - 0.15f, boxBottom = 0.78f;
    // The box runs from 0.15 behind the cab to the tail. With half = 4.75, boxFront is 2.4 and
    // boxLen 7.15, so its centre lies at -1.175 and its back at -4.75.
    const float boxLen = boxFront + half;
    k.Box(Look::Roof, {2.0f * w, top - boxBottom, boxLen}, {0, (top + boxBottom) * 0.5f, boxFront - boxLen * 0.5f});
    k.Box(Look::Trim, {0.04f, top - boxBottom - 0.1f, 0.02f}, {0, (top + boxBottom) * 0.5f, -half - 0.005f});
    for (float s : {-1.0f, 1.0f})
        k.Box(Look::Trim, {0.05f, 0.25f, boxLen - 1.0f}, {s * (w - 0.02f), 0.62f, boxFront - boxLen * 0.5f - 0.3f});
    Wells(k, w, 0.5f, 1.15f, 0.5f, {front});
    // A second rear axle that does not need to turn with the first.
    k.Cylinder(Look::Tyre, 0.5f, 0.4f, 18, {-(w - 0.28f), 0.5f, rear - 1.1f}, {0, 0, 90});
    // These tyres are baked into the body and stay still. Radius, width and x repeat what
    // TrafficTemplates gives the turning axle, so change them together; 1.1 between axles leaves
    // 0.1 between tyres of diameter 1.
    k.Cylinder(Look::Tyre, 0.5f, 0.4f, 18, {w - 0.28f, 0.5f, rear - 1.1f}, {0, 0, 90});
    return k;
}

// Three layers are stacked without gaps: paint up to beltY, glass up to windowTop, roof up to
// `top`. A top of 3.3 puts the window band between 1.55 and 2.75.
ModelKit CoachKit(float length, float w, float top, float front, float rear) {
    ModelKit k;
    const float half = length * 0.5f;
    const float skirtBottom = 0.4f, beltY = 1.55f, windowTop = top - 0.55f;
    // Lower body in the livery, the window band and the roof.
    k.Box(Look::Paint, {2.0f * w, beltY - skirtBottom, length}, {0, (beltY + skirtBottom) * 0.5f, 0});
    // The glass lies 0.02 inside the flanks and the pillars 0.005 outside them, so the livery
    // covers the glass where they cross.
    k.Box(Look::Glass, {2.0f * w - 0.04f, windowTop - beltY, length - 0.5f}, {0, (windowTop + beltY) * 0.5f, -0.2f});
    k.Box(Look::Roof, {2.0f * w, top - windowTop, length}, {0, (top + windowTop) * 0.5f, 0});
    k.Box(Look::Roof, {2.0f * w - 0.4f, 0.18f, 2.6f}, {0, top - 0.04f, -half + 2.0f});   // air conditioning
    // Pillars between the side windows, the livery again.
    for (float z = -half + 0.6f; z < half - 1.4f; z += 1.35f) k.Box(Look::Paint, {2.0f * w + 0.01f, windowTop - beltY, 0.1f}, {0, (windowTop + beltY) * 0.5f, z});
    // Front: the big windscreen, destination sign, lamps and bumper; the door on the right.
    k.Box(Look::Glass, {2.0f * w - 0.2f, windowTop - beltY + 0.5f, 0.05f}, {0, (windowTop + beltY) * 0.5f - 0.25f, half + 0.005f});
    k.Box(Look::HeadLens, {2.0f * w - 0.6f, 0.22f, 0.04f}, {0, windowTop + 0.2f, half + 0.01f});
    k.Box(Look::Glass, {0.05f, windowTop - skirtBottom - 0.2f, 1.0f}, {w + 0.005f, (windowTop + skirtBottom) * 0.5f + 0.05f, half - 1.0f});
    for (float s : {-1.0f, 1.0f}) {
        k.Box(Look::HeadLens, {0.34f, 0.16f, 0.06f}, {s * (w - 0.35f), 0.75f, half + 0.01f});
        k.Box(Look::TailLens, {0.2f, 0.5f, 0.06f}, {s * (w - 0.2f), 1.1f, -half - 0.01f});
        k.Box(Look::Trim, {0.08f, 0.4f, 0.1f}, {s * (w + 0.1f), windowTop - 0.1f, half - 0.1f});
    }
    k.Box(Look::Trim, {2.0f * w, 0.25f, 0.15f}, {0, 0.5f, half - 0.02f});
    k.Box(Look::Trim, {2.0f * w, 0.25f, 0.15f}, {0, 0.5f, -half + 0.02f});
    k.Box(Look::Glass, {2.0f * w - 0.4f, 0.7f, 0.04f}, {0, windowTop - 0.45f, -half - 0.005f});
    Wells(k, w, 0.35f, 1.1f, 0.5f, {front, rear});
    return k;
}

using Key = std::array<float, 5>;
// The key's order must match the parameters of `make`. The key doesn't say which vehicle it
// describes, so lorry and coach need separate maps. Map entries don't move when others are added,
// which keeps returned references valid.
const BodyMeshes& Cached(std::map<Key, BodyMeshes>& cache, const Key& key, ModelKit (*make)(float, float, float, float, float)) {
    auto [it, fresh] = cache.try_emplace(key);
    if (fresh) it->second = make(key[0], key[1], key[2], key[3], key[4]).BakeAll();
    return it->second;
}
}  // namespace

namespace HeavyBodies {
const BodyMeshes& Lorry(float length, float halfWidth, float top, float frontAxle, float rearAxle) {
    static std::map<Key, BodyMeshes> cache;
    return Cached(cache, {length, halfWidth, top, frontAxle, rearAxle}, LorryKit);
}
const BodyMeshes& Coach(float length, float halfWidth, float top, float frontAxle, float rearAxle) {
    static std::map<Key, BodyMeshes> cache;
    return Cached(cache, {length, halfWidth, top, frontAxle, rearAxle}, CoachKit);
}
}  // namespace HeavyBodies
