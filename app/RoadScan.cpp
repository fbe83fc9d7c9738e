#include "app/RoadScan.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Physics.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "run/InputSystem.h"
#include "run/LineCarControl.h"
#include "run/RoadSetting.h"

namespace {
// The sideways speed of the car's model per m/s forward at full lock.
constexpr float kSideFactor = 1.3f;

// A box the rays can meet, with its axes worked out once for all the rays of a look.
struct Solid {
    Bounds bounds;
    Vector3 center;
    Vector3 axes[3];
    float half[3];

    explicit Solid(const ColliderShape& s)
        : bounds(s.bounds()),
          center(s.center),
          axes{s.rotation * Vector3::right(), s.rotation * Vector3::up(), s.rotation * Vector3::forward()},
          half{s.halfExtents.x, s.halfExtents.y, s.halfExtents.z} {}
};

// What the rays can meet: every solid in the region the car looks over but the car itself
// and the barriers (a barrier runs along the road, and scraping it is harmless).
std::vector<Solid> Obstacles(const Bounds& region, const Rigidbody* self) {
    std::vector<Solid> solids;
    for (const Collider* c : Physics::OverlapBounds(region)) {
        if (self && c->attachedRigidbody() == self) continue;
        if (c->gameObject()->CompareTag(RoadScan::kBarrierTag)) continue;
        solids.emplace_back(c->worldShape());
    }
    return solids;
}

// Whether a ray from `o` along the unit `dir` meets the box within `length`, and where
// along it: the slab test in the box's own frame. A ray that starts inside a box does not
// meet it, as with the physics ray cast.
std::optional<float> Meet(const Solid& box, Vector3 o, Vector3 dir, float length) {
    const Vector3 end = o + dir * length;
    if (!box.bounds.Intersects(Bounds((o + end) * 0.5f, Vector3::Max(o, end) - Vector3::Min(o, end))))
        return std::nullopt;
    const Vector3 rel = o - box.center;
    float enter = 0.0f, exit = length;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float os = Vector3::Dot(rel, box.axes[i]), ds = Vector3::Dot(dir, box.axes[i]), h = box.half[i];
        inside = inside && std::fabs(os) < h;
        if (std::fabs(ds) < 1e-9f) {
            if (std::fabs(os) > h) return std::nullopt;
            continue;
        }
        const float t1 = (-h - os) / ds, t2 = (h - os) / ds;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit) return std::nullopt;
    }
    if (inside) return std::nullopt;
    return enter;
}
}  // namespace

void RoadScan::See(const Bounds& car, const Rigidbody* self, std::vector<RoadView::Lane>& lanes) {
    const Vector3 lo = car.min(), hi = car.max();
    const float y = car.center.y;
    const float tail = lo.z - 0.1f, length = kRange + (hi.z - lo.z);
    // One query over everything any ray below could reach.
    float left = car.center.x, right = car.center.x;
    for (const RoadView::Lane& lane : lanes) {
        left = std::min(left, lane.x - kLaneRays[std::size(kLaneRays) - 1] - kShoulderReach);
        right = std::max(right, lane.x + kLaneRays[std::size(kLaneRays) - 1] + kShoulderReach);
    }
    const float back = lo.z - kBesideBehind, front = tail + length;
    const Bounds region({(left + right) * 0.5f, y, (back + front) * 0.5f}, {right - left, 0.0f, front - back});
    const std::vector<Solid> boxes = Obstacles(region, self);

    for (RoadView::Lane& lane : lanes) {
        const float x = lane.x;
        lane.gap = RoadView::kOpen;
        lane.besideBlocked = false;
        // Down the lane from the tail: a car that starts beside the car's body still
        // reads, as a gap of 0 or less.
        for (float dx : lane.shoulder ? std::span<const float>(kShoulderRays) : std::span<const float>(kLaneRays))
            for (const Solid& box : boxes)
                if (const auto d = Meet(box, {x + dx, y, tail}, {0, 0, 1}, length)) lane.gap = std::min(lane.gap, tail + *d - hi.z);
        // Over the shoulder, towards a lane the car is not in: a ray cast from inside a
        // car it overlaps would miss that car, so the sides are looked at across, too.
        const float side = x - car.center.x;
        if (std::fabs(side) > car.extents.x) {
            const Vector3 dir{side > 0 ? 1.0f : -1.0f, 0, 0};
            const float reach = std::fabs(side) + kShoulderReach;
            const float zs[] = {lo.z - kBesideBehind, lo.z + 0.3f, car.center.z, hi.z - 0.3f,
                                hi.z + kBesideAhead * 0.5f, hi.z + kBesideAhead};
            lane.besideBlocked = std::any_of(std::begin(zs), std::end(zs), [&](float z) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [&](const Solid& box) { return Meet(box, {car.center.x, y, z}, dir, reach).has_value(); });
            });
        }
    }
}

RoadView RoadScan::Look(const LineCarControl& car, const std::vector<float>& laneX, bool twoWay, bool noCrash) {
    RoadView view;
    const Vector3 at = car.transform()->position();
    const Bounds body = car.collider ? car.collider->bounds() : Bounds(at, {1.9f, 1.4f, 4.3f});
    // A shoulder beyond each outer lane, where the car fits against the barrier.
    for (float x : laneX) view.lanes.push_back({x});
    if (laneX.size() >= 2) {
        const float out = (laneX[1] - laneX[0]) * kShoulderOffset;
        view.lanes.insert(view.lanes.begin(), {laneX.front() - out, RoadView::kOpen, false, true});
        view.lanes.push_back({laneX.back() + out, RoadView::kOpen, false, true});
    }
    See(body, car.rigi.get(), view.lanes);
    view.x = at.x;
    view.speed = car.CurrentSpeed / 3.6f;
    view.steerGain = kSideFactor * std::sin(static_cast<float>(car.Xspeed) * Mathf::Deg2Rad);
    view.fuel = car.Fuel;
    view.twoWay = twoWay;
    view.noCrash = noCrash;
    return view;
}

std::optional<RoadView> RoadScan::LookFromRun() {
    const InputSystem* input = InputSystem::Instance.get();
    const LineCarControl* car = input ? input->lineCarControl.get() : nullptr;
    const RoadSetting* road = RoadSetting::Instance.get();
    if (!car || !road || road->roadWay.empty()) return std::nullopt;
    const MapManager* maps = MapManager::Instance;
    const ::ModeType mode = maps && maps->currentMap ? maps->currentMap->type : ::ModeType::One;
    return Look(*car, road->roadWay, mode == ::ModeType::Two, mode == ::ModeType::No);
}
