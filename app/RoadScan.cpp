#include "app/RoadScan.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "run/InputSystem.h"
#include "run/LineCarControl.h"
#include "run/RoadSetting.h"

namespace {
// The nearest hit along the ray that is not the car itself nor a barrier: a barrier runs
// along the road, and scraping it is harmless.
const RaycastHit* FirstOther(const std::vector<RaycastHit>& hits, const Rigidbody* self) {
    for (const RaycastHit& hit : hits) {
        if (self && hit.rigidbody == self) continue;
        if (hit.gameObject && hit.gameObject->CompareTag(RoadScan::kBarrierTag)) continue;
        return &hit;
    }
    return nullptr;
}

// The sideways speed of the car's model per m/s forward at full lock.
constexpr float kSideFactor = 1.3f;
}  // namespace

void RoadScan::See(const Bounds& car, const Rigidbody* self, std::vector<RoadView::Lane>& lanes) {
    const Vector3 lo = car.min(), hi = car.max();
    const float y = car.center.y;
    for (RoadView::Lane& lane : lanes) {
        const float x = lane.x;
        lane.gap = RoadView::kOpen;
        lane.besideBlocked = false;
        // Down the lane from the tail: a car that starts beside the car's body still
        // reads, as a gap of 0 or less.
        for (float dx : lane.shoulder ? std::span<const float>(kShoulderRays) : std::span<const float>(kLaneRays)) {
            const auto hits = Physics::RaycastAll({x + dx, y, lo.z - 0.1f}, {0, 0, 1}, kRange + (hi.z - lo.z));
            if (const RaycastHit* hit = FirstOther(hits, self)) lane.gap = std::min(lane.gap, hit->point.z - hi.z);
        }
        // Over the shoulder, towards a lane the car is not in: a ray cast from inside a
        // car it overlaps would miss that car, so the sides are looked at across, too.
        const float side = x - car.center.x;
        if (std::fabs(side) > car.extents.x) {
            const Vector3 dir{side > 0 ? 1.0f : -1.0f, 0, 0};
            const float reach = std::fabs(side) + kShoulderReach;
            const float zs[] = {lo.z - kBesideBehind, lo.z + 0.3f, car.center.z, hi.z - 0.3f,
                                hi.z + kBesideAhead * 0.5f, hi.z + kBesideAhead};
            for (float z : zs)
                if (FirstOther(Physics::RaycastAll({car.center.x, y, z}, dir, reach), self)) {
                    lane.besideBlocked = true;
                    break;
                }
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
