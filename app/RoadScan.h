#pragma once
// What the autopilot sees: rays from the player's car, as a driver looks down each lane
// and over the shoulder, cast over the boxes that one physics query finds on the road
// around it (one query a look instead of a physics ray cast per ray). Nothing here reads
// a traffic car's own state; a car is only a box the rays meet.
#include <optional>
#include <vector>

#include "app/Autopilot.h"
#include "platform/physics/Bounds.h"

class LineCarControl;
class Rigidbody;

class RoadScan {
public:
    // How far down the road the driver can see, in metres.
    static constexpr float kRange = 170.0f;
    // Sideways offsets of the rays down each lane, left to right: a car anywhere across the
    // lane meets one, and one cutting in from the next lane is seen as soon as it leaves
    // its own.
    static constexpr float kLaneRays[] = {-1.5f, -0.75f, 0.0f, 0.75f, 1.5f};
    // A shoulder's rays, left to right, keep to the car's own width: the outer lane's
    // traffic is close by.
    static constexpr float kShoulderRays[] = {-0.9f, 0.0f, 0.9f};
    // How far past the target lane's centre the over-the-shoulder rays reach.
    static constexpr float kShoulderReach = 1.4f;
    // Barriers carry this tag; the rays look past them.
    static constexpr const char* kBarrierTag = "Wall";
    // How far out from an outer lane its shoulder is, in lane widths: a coach in the
    // outer lane still clears a car there.
    static constexpr float kShoulderOffset = 0.68f;
    // Metres behind the tail and ahead of the nose that count as "beside" the car.
    static constexpr float kBesideBehind = 2.0f;
    static constexpr float kBesideAhead = 5.0f;

    // Fills in what a car whose collider spans `car` sees of `lanes` (their x and shoulder
    // flags set); `self` (the car's own body) is never an obstacle.
    static void See(const Bounds& car, const Rigidbody* self, std::vector<RoadView::Lane>& lanes);

    // The whole view of `car` into `view` (its lane buffer reused): the road's lanes with a
    // shoulder at each end, what the car sees of them, and its readings.
    static void Look(const LineCarControl& car, const std::vector<float>& laneX, bool twoWay, bool noCrash, RoadView& view);
    // The view of the current run's car, or nothing while no run scene has a car on a road.
    static std::optional<RoadView> LookFromRun();

    // The same view for a driver that looks every frame. The traffic and the car move in
    // fixed steps, so between two steps the lanes of the last look still hold and only the
    // gauges are read again; something placed on the road outside a step (a spawner's car
    // in its Update) is seen at the look after the next step. Points into this scan, valid
    // until the next call; null as for LookFromRun.
    const RoadView* Watch();

private:
    static void Look(const LineCarControl& car, const Bounds& body, const std::vector<float>& laneX, bool twoWay,
                     bool noCrash, RoadView& view);
    RoadView view_;
    // What the lanes of view_ were seen from.
    const LineCarControl* car_ = nullptr;
    Bounds body_;
    std::vector<float> laneX_;
    float step_ = 0.0f;   // the fixed step's time
};
