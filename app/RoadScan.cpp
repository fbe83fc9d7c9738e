#include "app/RoadScan.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Physics.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "run/input/InputSystem.h"
#include "run/car/LineCarControl.h"
#include "run/road/RoadSetting.h"

namespace {
// The sideways speed of the car's model per m/s forward at full lock.
constexpr float kSideFactor = 1.3f;

const std::string& BarrierTag() {
    static const std::string tag{RoadScan::kBarrierTag};
    return tag;
}

// A box the rays can meet, with its axes and extent worked out once for all the rays of a
// look.
struct Solid {
    Vector3 lo, hi;   // the world box around it
    Vector3 center;
    Vector3 axes[3];
    float half[3];
    bool straight = false;   // not turned: its axes are the world's

    explicit Solid(const ColliderShape& s)
        : center(s.center), half{s.halfExtents.x, s.halfExtents.y, s.halfExtents.z} {
        const Quaternion& q = s.rotation;
        Bounds b;
        straight = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
        if (straight) {
            // Most traffic drives straight: the rotation leaves the unit axes as they are,
            // and the world box is the box itself.
            axes[0] = Vector3::right();
            axes[1] = Vector3::up();
            axes[2] = Vector3::forward();
            b = Bounds(s.center, s.halfExtents * 2.0f);
        } else {
            axes[0] = q * Vector3::right();
            axes[1] = q * Vector3::up();
            axes[2] = q * Vector3::forward();
            b = s.bounds();
        }
        lo = b.min();
        hi = b.max();
    }
};

// The region's solids of one look; kept from look to look, as is the query's buffer, so
// that neither is grown again each frame.
std::vector<Solid>& Obstacles(const Bounds& region, const Rigidbody* self) {
    static std::vector<Collider*> found;
    static std::vector<Solid> solids;
    Physics::OverlapBounds(region, found);
    solids.clear();
    for (const Collider* c : found) {
        // The barriers (one runs along the road, and scraping it is harmless) and the car's
        // own body: a collider belongs to the body it is attached to, which that collider
        // remembers, so no walk up its hierarchy is needed.
        if (c->gameObject()->CompareTag(BarrierTag())) continue;
        if (self && c->attachedRigidbody() == self) continue;
        solids.emplace_back(c->worldShape());
    }
    return solids;
}

// Where along one axis the world box around a ray from `from` to `to` on it lies: a ray
// can only meet a solid whose world box it touches.
struct Span {
    float lo, hi;
};
Span RaySpan(float from, float to) {
    const float mid = (from + to) * 0.5f, half = (std::max(from, to) - std::min(from, to)) * 0.5f;
    return {mid - half, mid + half};
}

// Where along the ray from `o` along the unit `dir` within `length` it meets the box,
// given that it touches the box's world box: the slab test in the box's own frame. A ray
// that starts inside a box does not meet it, as with the physics ray cast.
std::optional<float> Meet(const Solid& box, Vector3 o, Vector3 dir, float length) {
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

// Meet for the rays down the road (along +z from x, y, tail) into a box that is not
// turned. Against the world's axes each dot product of Meet is the offset itself, so the
// rays differ only in x: the part along y and z is worked out once for all of them, with
// the same operations Meet does on it, and every ray that meets the box meets it at the
// same distance.
class StraightMeet {
public:
    StraightMeet(const Solid& box, float y, float tail, float length) : box_(box) {
        const float osy = y - box.center.y, osz = tail - box.center.z;
        const float h = box.half[2];
        const float t1 = (-h - osz) / 1.0f, t2 = (h - osz) / 1.0f;
        enter_ = std::max(0.0f, std::min(t1, t2));
        const float exit = std::min(length, std::max(t1, t2));
        misses_ = std::fabs(osy) > box.half[1] || enter_ > exit;
        insideYZ_ = std::fabs(osy) < box.half[1] && std::fabs(osz) < box.half[2];
    }
    // No ray at this height and from this tail meets the box, whatever its x.
    bool misses() const { return misses_; }
    float enter() const { return enter_; }
    // Whether the ray from x meets the box, given that it does not miss it.
    bool Meets(float x) const {
        const float osx = x - box_.center.x;
        if (std::fabs(osx) > box_.half[0]) return false;
        return !(std::fabs(osx) < box_.half[0] && insideYZ_);
    }

private:
    const Solid& box_;
    float enter_;
    bool misses_, insideYZ_;
};

// Where the rays down one lane run, worked out once a look for all the solids.
struct LaneRays {
    float lo, hi;    // the outermost rays' x
    float x[std::max(std::size(RoadScan::kLaneRays), std::size(RoadScan::kShoulderRays))];
    size_t count;
};

bool Within(float v, float lo, float hi) { return lo <= v && v <= hi; }
bool Overlaps(float lo, float hi, float boxLo, float boxHi) { return boxLo <= hi && boxHi >= lo; }

// Calls `f(i)` for each lane i whose rays span some of the box's width. Lanes in their
// order left to right, as the road's are, end at the first one past the box's right side;
// lanes out of that order are all tried.
template <class F>
void EachLaneOver(const std::vector<LaneRays>& rays, bool ordered, const Solid& box, F f) {
    for (size_t i = 0; i < rays.size(); ++i) {
        if (ordered && rays[i].lo > box.hi.x) break;
        if (Overlaps(rays[i].lo, rays[i].hi, box.lo.x, box.hi.x)) f(i);
    }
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
    const std::vector<Solid>& boxes = Obstacles(region, self);

    // Every ray runs at the car's height, so a solid the height misses is out of sight.
    // The rays down the lanes share their stretch of road: each solid on it is tested
    // against the lanes it spans, and there against each ray by the ray's x.
    for (RoadView::Lane& lane : lanes) {
        lane.gap = RoadView::kOpen;
        lane.besideBlocked = false;
    }
    static std::vector<const Solid*> beside;
    beside.clear();
    static std::vector<LaneRays> rays;
    rays.resize(lanes.size());
    for (size_t i = 0; i < lanes.size(); ++i) {
        const std::span<const float> dxs = lanes[i].shoulder ? std::span<const float>(kShoulderRays)
                                                             : std::span<const float>(kLaneRays);
        LaneRays& r = rays[i];
        r.lo = lanes[i].x + dxs.front();
        r.hi = lanes[i].x + dxs.back();
        r.count = dxs.size();
        for (size_t k = 0; k < dxs.size(); ++k) r.x[k] = lanes[i].x + dxs[k];
    }
    bool ordered = true;
    for (size_t i = 1; i < rays.size(); ++i) ordered = ordered && rays[i - 1].lo <= rays[i].lo;
    const Vector3 forward{0, 0, 1};
    const Span down = RaySpan(tail, tail + length);
    for (const Solid& box : boxes) {
        if (!Within(y, box.lo.y, box.hi.y)) continue;
        if (Overlaps(lo.z - kBesideBehind, hi.z + kBesideAhead, box.lo.z, box.hi.z)) beside.push_back(&box);
        if (!Overlaps(down.lo, down.hi, box.lo.z, box.hi.z)) continue;
        // Down each lane from the tail: a car that starts beside the car's body still reads,
        // as a gap of 0 or less.
        if (box.straight) {
            const StraightMeet meet(box, y, tail, length);
            if (meet.misses()) continue;
            const float gap = tail + meet.enter() - hi.z;
            EachLaneOver(rays, ordered, box, [&](size_t i) {
                const LaneRays& r = rays[i];
                for (size_t k = 0; k < r.count; ++k)
                    if (Within(r.x[k], box.lo.x, box.hi.x) && meet.Meets(r.x[k])) {
                        lanes[i].gap = std::min(lanes[i].gap, gap);
                        return;
                    }
            });
            continue;
        }
        EachLaneOver(rays, ordered, box, [&](size_t i) {
            const LaneRays& r = rays[i];
            for (size_t k = 0; k < r.count; ++k)
                if (Within(r.x[k], box.lo.x, box.hi.x))
                    if (const auto d = Meet(box, {r.x[k], y, tail}, forward, length))
                        lanes[i].gap = std::min(lanes[i].gap, tail + *d - hi.z);
        });
    }

    // Over the shoulder, towards a lane the car is not in: a ray cast from inside a car it
    // overlaps would miss that car, so the sides are looked at across, too.
    for (RoadView::Lane& lane : lanes) {
        const float side = lane.x - car.center.x;
        if (std::fabs(side) <= car.extents.x) continue;
        const Vector3 dir{side > 0 ? 1.0f : -1.0f, 0, 0};
        const float reach = std::fabs(side) + kShoulderReach;
        const Span across = RaySpan(car.center.x, car.center.x + dir.x * reach);
        const float zs[] = {lo.z - kBesideBehind, lo.z + 0.3f, car.center.z, hi.z - 0.3f,
                            hi.z + kBesideAhead * 0.5f, hi.z + kBesideAhead};
        for (const Solid* box : beside) {
            if (!Overlaps(across.lo, across.hi, box->lo.x, box->hi.x)) continue;
            for (float z : zs)
                if (Within(z, box->lo.z, box->hi.z) && Meet(*box, {car.center.x, y, z}, dir, reach)) {
                    lane.besideBlocked = true;
                    break;
                }
            if (lane.besideBlocked) break;
        }
    }
}

namespace {
// The run's car on its road, and the run's mode.
struct RunCar {
    const LineCarControl* car = nullptr;
    const std::vector<float>* laneX = nullptr;
    bool twoWay = false;
    bool noCrash = false;
};

RunCar FindRunCar() {
    const InputSystem* input = InputSystem::Instance.get();
    const LineCarControl* car = input ? input->lineCarControl.get() : nullptr;
    const RoadSetting* road = RoadSetting::Instance.get();
    if (!car || !road || road->roadWay.empty()) return {};
    const MapManager* maps = MapManager::Instance;
    const ::ModeType mode = maps && maps->currentMap ? maps->currentMap->type : ::ModeType::One;
    return {car, &road->roadWay, mode == ::ModeType::Two, mode == ::ModeType::No};
}

Bounds BodyOf(const LineCarControl& car) {
    return car.collider ? car.collider->bounds() : Bounds(car.transform()->position(), {1.9f, 1.4f, 4.3f});
}

// The speedometer, the steering and the fuel gauge.
void ReadGauges(const LineCarControl& car, RoadView& view) {
    view.x = car.transform()->position().x;
    view.speed = car.CurrentSpeed / 3.6f;
    view.steerGain = kSideFactor * std::sin(static_cast<float>(car.Xspeed) * Mathf::Deg2Rad);
    view.fuel = car.Fuel;
}

bool Same(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
}  // namespace

void RoadScan::Look(const LineCarControl& car, const std::vector<float>& laneX, bool twoWay, bool noCrash, RoadView& view) {
    Look(car, BodyOf(car), laneX, twoWay, noCrash, view);
}

void RoadScan::Look(const LineCarControl& car, const Bounds& body, const std::vector<float>& laneX, bool twoWay,
                    bool noCrash, RoadView& view) {
    // A shoulder beyond each outer lane, where the car fits against the barrier.
    view.lanes.clear();
    const bool shoulders = laneX.size() >= 2;
    const float out = shoulders ? (laneX[1] - laneX[0]) * kShoulderOffset : 0.0f;
    if (shoulders) view.lanes.push_back({laneX.front() - out, RoadView::kOpen, false, true});
    for (float x : laneX) view.lanes.push_back({x});
    if (shoulders) view.lanes.push_back({laneX.back() + out, RoadView::kOpen, false, true});
    See(body, car.rigi.get(), view.lanes);
    ReadGauges(car, view);
    view.twoWay = twoWay;
    view.noCrash = noCrash;
}

std::optional<RoadView> RoadScan::LookFromRun() {
    const RunCar run = FindRunCar();
    if (!run.car) return std::nullopt;
    RoadView view;
    Look(*run.car, *run.laneX, run.twoWay, run.noCrash, view);
    return view;
}

const RoadView* RoadScan::Watch() {
    const RunCar run = FindRunCar();
    if (!run.car) {
        car_ = nullptr;
        return nullptr;
    }
    const Bounds body = BodyOf(*run.car);
    const float step = Time::fixedTime();
    if (run.car == car_ && step == step_ && Same(body, body_) && *run.laneX == laneX_ && run.twoWay == view_.twoWay &&
        run.noCrash == view_.noCrash) {
        ReadGauges(*run.car, view_);
        return &view_;
    }
    Look(*run.car, body, *run.laneX, run.twoWay, run.noCrash, view_);
    car_ = run.car;
    body_ = body;
    laneX_ = *run.laneX;
    step_ = step;
    return &view_;
}
