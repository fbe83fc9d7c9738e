#pragma once
// A driver for demos and long unattended runs: out of the way of traffic ahead, flat out
// with the boost on a clear lane; in a run without crashes, straight down the middle of
// the road for the close passes. It decides from what a player at the wheel would see (the road
// ahead per lane, what is beside the car, the speedometer and the fuel gauge) and answers
// with the controls a player holds, so it drives the car through the same controls.
//
// It keeps a little state, the lane it is heading for and whether the boost is lit, so a
// lane change is carried through and the boost button is not worked every frame.
//
// The traffic's own lane changes are what it cannot see coming; it keeps just over the
// close-pass speed whenever there is traffic ahead, which leaves room to brake for them.
#include <cstdint>
#include <vector>

#include "app/DriveScript.h"

// The road as the car's driver sees it this frame.
struct RoadView {
    // The gap of an empty lane: farther than anyone sees, and still a number that the
    // small per-lane differences change.
    static constexpr float kOpen = 1000.0f;
    struct Lane {
        float x = 0.0f;
        // Metres from the car's nose to the nearest thing in this lane ahead (a car
        // alongside reads 0 or less); kOpen when the lane is empty as far as one sees.
        float gap = kOpen;
        // Something is right beside the car on the way into this lane.
        bool besideBlocked = false;
        // The strip between an outer lane and the barrier: room for a car that scrapes
        // the barrier, and a way past a wall of slow traffic across every lane.
        bool shoulder = false;
    };
    std::vector<Lane> lanes;   // left to right: the road's lanes, with a shoulder at each end
    float x = 0.0f;            // the car's x
    float speed = 0.0f;        // m/s
    // Sideways speed at full lock per m/s of forward speed (how hard the car can steer).
    float steerGain = 0.34f;
    float fuel = 0.0f;         // boost fuel left
    bool twoWay = false;       // lanes with x < kOncomingX come towards the car
    bool noCrash = false;      // contacts only bump: traffic is there to be passed close
};

class Autopilot {
public:
    // Lanes left of this x carry oncoming traffic in two-way runs.
    static constexpr float kOncomingX = -1.0f;
    // Traffic never drives slower than this (m/s): the car closes on anything ahead at
    // least at its own speed less this.
    static constexpr float kSlowestTraffic = 9.0f;
    // Free road, in seconds of closing plus metres, that keeps the car in its lane; less
    // starts looking for a better lane.
    static constexpr float kLookAhead = 2.5f;
    static constexpr float kLookAheadMargin = 30.0f;
    // Free road below which the car brakes when no lane is better: enough to shed the
    // speed that makes a touch a crash.
    static constexpr float kBrakeAhead = 1.5f;
    static constexpr float kBrakeMargin = 6.0f;
    // Boxed in below this much over the slowest traffic (m/s), the car brakes to let
    // whatever is beside it go by.
    static constexpr float kDropBackSpeed = 5.0f;
    // A lane crossed on the way to another needs a little less: the car is in it only
    // for a moment.
    static constexpr float kCrossMargin = 4.0f;
    // Metres of free road in the lane that make it clear: full speed, and the boost.
    static constexpr float kBoostClear = 150.0f;
    // With traffic closer than kBoostClear in its lane the car holds kCruise (m/s), a
    // little over the 100 km/h a close pass needs.
    static constexpr float kCruise = 28.5f;
    // Fuel it takes to light the boost: a second of it, not a flicker of the last drops.
    static constexpr float kBoostFuel = 2.0f;
    // A lane must offer this many metres more than the current one to be worth a change.
    static constexpr float kBetterBy = 8.0f;
    // Metres of free road a lane must offer for each lane crossed on the way to it.
    static constexpr float kPerLaneCrossed = 5.0f;
    // And a shoulder this many more than a lane of the road.
    static constexpr float kShoulderCost = 20.0f;
    // Metres from the lane's centre within which the car counts as settled in it.
    static constexpr float kSettled = 0.35f;
    // Sideways speed per metre off the target line (1/s): how briskly it lines up.
    static constexpr float kLineUpRate = 3.5f;

    // The controls to hold this frame.
    DriveControls Drive(const RoadView& view);

    // The lane it is driving in or heading for (an index into RoadView::lanes); -1 before
    // the first decision and in runs without crashes, where it holds the road's middle.
    int32_t targetLane() const { return target_; }
    void Reset() {
        target_ = -1;
        boosting_ = false;
    }

private:
    int32_t ChooseLane(const RoadView& view, int32_t current);
    // A run without crashes: close passes are all that counts.
    DriveControls Farm(const RoadView& view);
    static bool Allowed(const RoadView& view, int32_t lane);
    static float Steer(const RoadView& view, float targetX);
    // Seconds of closing speed on traffic ahead, plus metres, as a distance.
    static float Ahead(const RoadView& view, float seconds, float metres);
    int32_t target_ = -1;
    bool boosting_ = false;
    bool boxedIn_ = false;   // a better lane is there but something beside blocks the way
};
