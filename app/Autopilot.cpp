#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

namespace {
int32_t NearestLane(const RoadView& view, float x) {
    int32_t best = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(view.lanes.size()); ++i)
        if (std::fabs(view.lanes[static_cast<size_t>(i)].x - x) < std::fabs(view.lanes[static_cast<size_t>(best)].x - x))
            best = i;
    return best;
}

bool Road(const RoadView& view, int32_t lane) {
    return lane >= 0 && lane < static_cast<int32_t>(view.lanes.size()) && !view.lanes[static_cast<size_t>(lane)].shoulder;
}

}  // namespace

bool Autopilot::Allowed(const RoadView& view, int32_t lane) {
    const RoadView::Lane& l = view.lanes[static_cast<size_t>(lane)];
    if (view.twoWay && l.x < kOncomingX) return false;
    if (!l.shoulder) return true;
    // Onto the shoulder only at a crawl, where no touch is a crash: it leaves little room
    // to the outer lane's traffic, and it is the way past a wall of slow cars.
    return view.speed < kSlowestTraffic + kDropBackSpeed;
}

float Autopilot::Steer(const RoadView& view, float targetX) {
    // The car's sideways speed is about proportional to the steering at these angles, so
    // asking for a sideways speed proportional to the offset lines it up without overshoot.
    const float reach = std::max(view.speed, 1.0f) * view.steerGain;
    return std::clamp(kLineUpRate * (targetX - view.x) / reach, -1.0f, 1.0f);
}

float Autopilot::Ahead(const RoadView& view, float seconds, float metres) {
    return std::max(view.speed - kSlowestTraffic, 1.0f) * seconds + metres;
}

int32_t Autopilot::ChooseLane(const RoadView& view, int32_t current) {
    boxedIn_ = false;
    const auto gap = [&](int32_t lane) { return view.lanes[static_cast<size_t>(lane)].gap; };
    const float lookAhead = Ahead(view, kLookAhead, kLookAheadMargin);
    const int32_t count = static_cast<int32_t>(view.lanes.size());

    int32_t keep = target_;
    if (!Road(view, keep) && keep == current) {
        // On the shoulder: back onto the road as soon as the lane next to it is clear.
        for (int32_t lane : {current - 1, current + 1})
            if (Road(view, lane) && Allowed(view, lane) && gap(lane) >= lookAhead &&
                !view.lanes[static_cast<size_t>(lane)].besideBlocked)
                return lane;
        return keep;
    }
    if (!Allowed(view, keep)) {
        // The nearest lane the car may use.
        keep = -1;
        for (int32_t i = 0; i < count; ++i)
            if (Allowed(view, i) && (keep < 0 || std::abs(i - current) < std::abs(keep - current))) keep = i;
        if (keep < 0) return current;
    }
    // A change under way is carried through while its lane has room to brake in: turning
    // back half way would cross the blocked lane a second time.
    const bool changing = keep != current || std::fabs(view.x - view.lanes[static_cast<size_t>(keep)].x) > kSettled;
    if (changing && Road(view, keep) && gap(keep) >= Ahead(view, kBrakeAhead, kBrakeMargin)) return keep;
    const bool free = gap(keep) >= lookAhead;
    if (free) return keep;

    // Any lane the car can get to with nothing beside it on the way, each lane crossed
    // with room ahead to cross it in, scored by its free road less a little per lane.
    const float crossAt = Ahead(view, kBrakeAhead, kCrossMargin);
    const auto score = [&](int32_t lane) {
        return gap(lane) - kPerLaneCrossed * static_cast<float>(std::abs(lane - current)) -
               (Road(view, lane) ? 0.0f : kShoulderCost);
    };
    const auto reachable = [&](int32_t lane) {
        if (!Allowed(view, lane)) return false;
        if (lane != current && view.lanes[static_cast<size_t>(lane)].besideBlocked) return false;
        for (int32_t between = std::min(lane, current) + 1; between < std::max(lane, current); ++between)
            if (gap(between) < crossAt) return false;
        return true;
    };
    int32_t best = keep;
    for (int32_t lane = 0; lane < count; ++lane) {
        if (lane == keep || !Allowed(view, lane)) continue;
        const bool better = score(lane) > score(best) + (best == keep ? kBetterBy : 0.0f);
        if (!reachable(lane)) {
            boxedIn_ = boxedIn_ || better;
            continue;
        }
        if (better) best = lane;
    }
    return best;
}

DriveControls Autopilot::Drive(const RoadView& view) {
    DriveControls c;
    c.throttle = 1.0f;
    if (view.lanes.empty()) return c;

    if (view.noCrash) return Farm(view);

    const int32_t count = static_cast<int32_t>(view.lanes.size());
    const int32_t current = NearestLane(view, view.x);
    if (target_ < 0 || target_ >= count) target_ = current;
    target_ = ChooseLane(view, current);

    const RoadView::Lane& lane = view.lanes[static_cast<size_t>(target_)];
    c.steer = Steer(view, lane.x);

    // Braking only helps when neither where the nose is nor where it is heading is clear.
    const float brakeAt = Ahead(view, kBrakeAhead, kBrakeMargin);
    const float here = view.lanes[static_cast<size_t>(current)].gap;
    // Boxed in behind slow traffic with a better lane beside: drop back to get out.
    const bool dropBack = boxedIn_ && target_ == current && view.speed < kSlowestTraffic + kDropBackSpeed;
    if ((lane.gap < brakeAt && (target_ == current || here < brakeAt)) || dropBack) {
        c.throttle = 0.0f;
        c.brake = 1;
        boosting_ = false;
        return c;
    }

    if (!Road(view, current) && view.speed >= kSlowestTraffic + kDropBackSpeed) {
        // The shoulder is a crawl lane: past the outer lane's traffic slowly enough that
        // a touch is never a crash.
        c.throttle = 0.0f;
        boosting_ = false;
        return c;
    }

    if (lane.gap < kBoostClear) {
        // Traffic ahead: just over the close-pass speed, so a car that cuts in can still
        // be braked for.
        if (view.speed > kCruise) c.throttle = 0.0f;
        boosting_ = false;
        return c;
    }
    // Clear road: the boost, when there is fuel enough to light it.
    const bool settled = target_ == current && std::fabs(view.x - lane.x) <= kSettled;
    boosting_ = view.fuel > 0.0f && (boosting_ || (settled && view.fuel >= kBoostFuel));
    c.boost = boosting_;
    return c;
}

DriveControls Autopilot::Farm(const RoadView& view) {
    // Contacts only bump and a pass counts wherever it leaves the car's side trigger, so
    // the line between the two middle lanes, flat out, has every lane's traffic pass close.
    float lo = 0.0f, hi = 0.0f;
    bool any = false;
    for (const RoadView::Lane& lane : view.lanes) {
        if (lane.shoulder) continue;
        lo = any ? std::min(lo, lane.x) : lane.x;
        hi = any ? std::max(hi, lane.x) : lane.x;
        any = true;
    }
    target_ = -1;
    DriveControls c;
    c.throttle = 1.0f;
    c.steer = Steer(view, (lo + hi) * 0.5f);
    boosting_ = view.fuel > 0.0f && (boosting_ || view.fuel >= kBoostFuel);
    c.boost = boosting_;
    return c;
}
