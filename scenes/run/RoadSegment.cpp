/*
 * Builds one 120 m stretch of road as a node tree: asphalt, painted lines, verges, barriers,
 * roadside props and the trigger halfway along. Build places the segment by its index and lays
 * everything in local z from 0 to 120. For the props it calls BuildRoadside, where one of four map
 * styles fills two lists of placed meshes, one per prop material, and each list is merged into a
 * single mesh. Placement is plain arithmetic on the segment index, with no random numbers.
 */
#include "scenes/run/RoadSegment.h"

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"
#include "run/road/TriggerNextRoad.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/run/RoadLayout.h"

using namespace RoadLayout;
using ModelParts::Node;
using ModelParts::Shape;

namespace {
// The period must divide the segment length, or the dash rhythm breaks where two segments meet;
// 120 / 12 gives ten dashes.
constexpr float kDashPeriod = 12.0f, kDashLength = 3.0f;
constexpr float kVergeWidth = 90.0f;
constexpr int kPropsPerSide = 6;

// A prop's place: spread along the segment and out from the barrier, different in every
// segment but the same in every run.
Vector3 PropSpot(int segment, int n, float side, float minOut, float spread) {
    // Multiplying by 37 modulo the prime 113 scatters neighbouring n, and the 11 keeps the left
    // side from mirroring the right. Segment 1, n = 2, left: 74 + 23 + 11 = 108, so z = 108 / 113
    // * 120, about 114.7 m. The result stays below 120 for any index from 0 up.
    const float along = static_cast<float>((n * 37 + segment * 23 + (side < 0 ? 11 : 0)) % 113) / 113.0f;
    // One of five distances, 0 to 4 steps of `spread` beyond `minOut`. Segment 1, n = 2 gives 17 %
    // 5 = 2, so a tree in Meadow stands 4 + 2 * 5 = 14 m out from the barrier.
    const float out = minOut + static_cast<float>((n * 7 + segment * 3) % 5) * spread;
    return {side * (kBarrierX + out), 0.0f, along * kSegmentLength};
}

struct PropMeshes {
    std::vector<CombineInstance> a, b;
};

void Meadow(PropMeshes& m, int segment) {
    auto trunk = Mesh::Cylinder(0.25f, 3.0f, 8);
    auto crown = Mesh::Box({3.2f, 3.0f, 3.2f});
    auto hedge = Mesh::Box({1.2f, 1.0f, 14.0f});
    for (float side : {-1.0f, 1.0f})
        for (int n = 0; n < kPropsPerSide; ++n) {
            Vector3 p = PropSpot(segment, n, side, 4.0f, 5.0f);
            m.b.push_back({trunk, Matrix4x4::Translate(p + Vector3(0, 1.5f, 0))});
            // The crown spans 2.7 to 5.7 m in height and overlaps the 3 m trunk, so no gap shows.
            m.a.push_back({crown, Matrix4x4::Translate(p + Vector3(0, 4.2f, 0))});
            // Only n = 0 and 3 add a hedge, which keeps its tree's z but stands at a fixed 2 m
            // from the barrier. Being 14 m long, it can reach past the segment's end.
            if (n % 3 == 0) m.a.push_back({hedge, Matrix4x4::Translate({side * (kBarrierX + 2.0f), 0.5f, p.z})});
        }
}

void Desert(PropMeshes& m, int segment) {
    auto rock = Mesh::Box({3.0f, 1.6f, 2.4f});
    auto stem = Mesh::Box({0.5f, 3.2f, 0.5f});
    auto arm = Mesh::Box({1.4f, 0.4f, 0.4f});
    for (float side : {-1.0f, 1.0f})
        for (int n = 0; n < kPropsPerSide; ++n) {
            Vector3 p = PropSpot(segment, n, side, 3.0f, 7.0f);
            if (n % 2 == 0) {
                // Centred at 0.6 m with a height of 1.6 m, the rock is sunk 0.2 m into the ground.
                m.a.push_back({rock, Matrix4x4::Translate(p + Vector3(0, 0.6f, 0))});
            } else {
                m.b.push_back({stem, Matrix4x4::Translate(p + Vector3(0, 1.6f, 0))});
                m.b.push_back({arm, Matrix4x4::Translate(p + Vector3(0.5f, 2.0f, 0))});
            }
        }
}

void City(PropMeshes& m, int segment) {
    auto pole = Mesh::Box({0.2f, 7.0f, 0.2f});
    auto lamp = Mesh::Box({1.6f, 0.25f, 0.5f});
    for (float side : {-1.0f, 1.0f}) {
        // Blocks of flats in a row, heights varying from block to block.
        for (int n = 0; n < 4; ++n) {
            // Heights run from 14 to 44 m in 6 m steps. Segment 0 gets 14, 44, 38 and 32 m; the
            // segment term is 0 or 3 modulo 6, so only odd and even segments differ.
            const float height = 14.0f + static_cast<float>((n * 5 + segment * 3) % 6) * 6.0f;
            const float z = static_cast<float>(n) * 30.0f + 15.0f;
            m.a.push_back({Mesh::Box({16.0f, height, 24.0f}), Matrix4x4::Translate({side * (kBarrierX + 14.0f), height * 0.5f, z})});
        }
        // Street lamps every 30 m, leaning over the road.
        for (int n = 0; n < 4; ++n) {
            // Lamps stand at 0, 30, 60 and 90 m; the one due at 120 belongs to the next segment,
            // so none is doubled at the joint.
            const float z = static_cast<float>(n) * 30.0f;
            m.b.push_back({pole, Matrix4x4::Translate({side * (kBarrierX + 0.6f), 3.5f, z})});
            m.b.push_back({lamp, Matrix4x4::Translate({side * (kBarrierX - 0.2f), 7.0f, z})});
        }
    }
}

void Snow(PropMeshes& m, int segment) {
    auto trunk = Mesh::Box({0.35f, 2.0f, 0.35f});
    // Each tier is paired with the height of its centre. They span 1.8 to 3.4, 3.25 to 4.75 and
    // 4.6 to 6.0 m, each overlapping the one below, so a changed size needs its height changed
    // too.
    auto tiers = {std::make_pair(Mesh::Box({3.0f, 1.6f, 3.0f}), 2.6f), std::make_pair(Mesh::Box({2.1f, 1.5f, 2.1f}), 4.0f),
                  std::make_pair(Mesh::Box({1.1f, 1.4f, 1.1f}), 5.3f)};
    auto bank = Mesh::Box({1.5f, 0.6f, kSegmentLength});
    for (float side : {-1.0f, 1.0f}) {
        m.b.push_back({bank, Matrix4x4::Translate({side * (kBarrierX + 1.2f), 0.3f, kSegmentLength * 0.5f})});
        for (int n = 0; n < kPropsPerSide + 2; ++n) {
            // The least distance of 3.5 m leaves the 3 m wide lowest tier just clear of the bank,
            // whose outer edge is 1.95 m from the barrier's centre.
            Vector3 p = PropSpot(segment, n, side, 3.5f, 4.0f);
            m.b.push_back({trunk, Matrix4x4::Translate(p + Vector3(0, 1.0f, 0))});
            for (const auto& [tier, y] : tiers) m.a.push_back({tier, Matrix4x4::Translate(p + Vector3(0, y, 0))});
        }
    }
}

void BuildRoadside(Transform* segment, int index, const MapLook& look, const RoadMaterials& mats) {
    PropMeshes props;
    // There is no default case: a Roadside value without a case leaves both lists empty and the
    // segment without props.
    switch (look.roadside) {
        case ::Roadside::Meadow: Meadow(props, index); break;
        case ::Roadside::Desert: Desert(props, index); break;
        case ::Roadside::City: City(props, index); break;
        case ::Roadside::Snow: Snow(props, index); break;
    }
    // Every prop of a material in one mesh: a segment stays a handful of draws.
    if (!props.a.empty()) Shape("PropsA", segment, Mesh::Combine(props.a), mats.propA, Vector3::zero());
    if (!props.b.empty()) Shape("PropsB", segment, Mesh::Combine(props.b), mats.propB, Vector3::zero());
}
}  // namespace

RoadMaterials::RoadMaterials(const MapLook& look)
    : asphalt(Material::Create(look.asphalt, "Asphalt")),
      lines(Material::Create(look.lines, "LinePaint")),
      verge(Material::Create(look.verge, "Verge")),
      barrier(Material::Create(look.barrier, "Barrier")),
      propA(Material::Create(look.propA, "PropsA")),
      propB(Material::Create(look.propB, "PropsB")) {}

namespace RoadSegment {
GameObject* Build(Transform* road, int index, const MapLook& look, const RoadMaterials& mats) {
    const float middle = kSegmentLength * 0.5f;
    GameObject* seg = Node("Segment" + std::to_string(index), road, {0, 0, kSegmentLength * static_cast<float>(index)});
    Transform* t = seg->transform();

    const float paved = (kRoadHalfWidth + kShoulder) * 2.0f;
    Shape("Asphalt", t, Mesh::Plane(paved, kSegmentLength, 1, 4), mats.asphalt, {0, 0, middle});
    std::vector<CombineInstance> paint;
    auto dash = Mesh::Box({0.15f, 0.02f, kDashLength});
    auto edge = Mesh::Box({0.15f, 0.02f, kSegmentLength});
    for (int lane = 1; lane < kLaneCount; ++lane) {
        // Lines fall between lanes, at x = -3.5, 0 and 3.5; the one at 0 is the solid one.
        const float x = -kRoadHalfWidth + kLaneWidth * static_cast<float>(lane);
        // The middle line between the two directions is solid.
        if (lane == kLaneCount / 2) {
            paint.push_back({edge, Matrix4x4::Translate({x, 0.01f, middle})});
            continue;
        }
        // Starts half a dash in, so the first dash covers 0 to 3 m and the last 108 to 111 m,
        // leaving the usual 9 m gap before the next segment.
        for (float z = kDashLength * 0.5f; z < kSegmentLength; z += kDashPeriod)
            paint.push_back({dash, Matrix4x4::Translate({x, 0.01f, z})});
    }
    for (float side : {-1.0f, 1.0f}) paint.push_back({edge, Matrix4x4::Translate({side * (kRoadHalfWidth - 0.1f), 0.01f, middle})});
    Shape("Paint", t, Mesh::Combine(paint), mats.lines, Vector3::zero());

    for (float side : {-1.0f, 1.0f}) {
        const char* s = side < 0 ? "Left" : "Right";
        // The verge starts where the paving ends, 8 m out, and lies 2 cm lower so that the two
        // surfaces never share a plane.
        Shape(std::string("Verge") + s, t, Mesh::Plane(kVergeWidth, kSegmentLength, 1, 2), mats.verge,
              {side * (paved * 0.5f + kVergeWidth * 0.5f), -0.02f, middle});
        GameObject* barrier = Shape(std::string("Barrier") + s, t, Mesh::Box({0.3f, 0.8f, kSegmentLength}), mats.barrier,
                                    {side * kBarrierX, 0.4f, middle});
        barrier->tag = "Wall";
        // The collider repeats the drawn box's size, so change both together.
        barrier->AddComponent<BoxCollider>()->size({0.3f, 0.8f, kSegmentLength});
    }
    BuildRoadside(t, index, look, mats);

    GameObject* next = Node("NextRoad", t, {0, 1.0f, kNextRoadTriggerZ});
    // The trigger is 18 m wide and reaches past both barriers, whose outer faces are at 8.45 m, so
    // a car cannot pass beside it on the road.
    ModelParts::Trigger(next, {paved + 2.0f, 4.0f, 1.0f});
    next->AddComponent<TriggerNextRoad>();
    return seg;
}
}  // namespace RoadSegment
