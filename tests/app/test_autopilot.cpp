// The autopilot's choices on scripted traffic: boxes on the road that its ray casts meet,
// seen from a car in the middle of its lane, at 180 km/h unless a case says otherwise.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/RoadScan.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {
const std::vector<float> kLanes{-5.25f, -1.75f, 1.75f, 5.25f};
constexpr float kSpeed = 50.0f;   // m/s
constexpr int kMiddle = -1;       // no lane: the line between the two middle ones

// A traffic car: its lane, the distance of its centre ahead of the player's centre, and
// its length (a compact car by default, 11 m for a coach).
struct Traffic {
    int lane;
    float dz;
    float length = 4.4f;
    Vector3 euler{};   // turned or tipped, in degrees
};

struct Case {
    const char* name;
    int lane;                       // where the player drives
    std::vector<Traffic> traffic;
    bool twoWay = false;
    bool noCrash = false;
    float fuel = 0.0f;
    // expected
    int target;
    bool brake = false;
    bool boost = false;
    float speed = kSpeed;
    // Off the throttle to hold the cruise speed behind traffic.
    bool coast = false;
};

class AutopilotTest : public EngineTest {
protected:
    // The player's car (its collider as the car templates have it) in `lane`, the
    // traffic around it, and the view from its seat.
    RoadView Scene(const Case& c) {
        GameObject* car = GameObject::Create("Player");
        car->transform()->position({kLanes[static_cast<size_t>(c.lane)], 0, 0});
        auto* body = car->AddComponent<Rigidbody>();
        body->useGravity(false);
        auto* box = car->AddComponent<BoxCollider>();
        box->size({1.9f, 1.4f, 4.3f});
        box->center({0, 0.7f, 0});
        for (const Traffic& t : c.traffic) {
            GameObject* other = GameObject::Create("Traffic");
            other->transform()->position({kLanes[static_cast<size_t>(t.lane)], 0, t.dz});
            other->transform()->localEulerAngles(t.euler);
            auto* b = other->AddComponent<BoxCollider>();
            b->size({1.8f, 1.5f, t.length});
            b->center({0, 0.75f, 0});
        }
        driver.Step();
        RoadView view;
        for (float x : kLanes) view.lanes.push_back({x});
        RoadScan::See(box->bounds(), body, view.lanes);
        view.x = kLanes[static_cast<size_t>(c.lane)];
        view.speed = c.speed;
        view.steerGain = 1.3f * std::sin(15.0f * Mathf::Deg2Rad);
        view.fuel = c.fuel;
        view.twoWay = c.twoWay;
        view.noCrash = c.noCrash;
        return view;
    }
};

// Gaps below are from the player's nose (2.15 m ahead of its centre) to a car's tail.
const Case kCases[] = {
    {"stays_in_a_free_lane_while_neighbours_pass", 2, {{1, 8}, {3, -3}, {3, 60}}, false, false, 0.0f, 2},
    {"boosts_on_clear_road", 2, {}, false, false, 3.0f, 2, false, true},
    {"no_boost_without_fuel", 2, {}, false, false, 0.0f, 2},
    {"holds_cruise_speed_without_boost_behind_a_far_car", 2, {{2, 140}}, false, false, 3.0f, 2, false, false, kSpeed, true},
    {"blocked_lane_moves_to_the_free_one", 2, {{2, 60}, {3, 50}}, false, false, 0.0f, 1},
    {"takes_the_farther_of_two_open_lanes", 2, {{2, 50}, {1, 60}, {3, 120}}, false, false, 0.0f, 3, false, false, kSpeed, true},
    {"all_blocked_close_brakes_towards_the_farthest", 2, {{2, 25}, {1, 28}, {3, 40}}, false, false, 0.0f, 3, true},
    {"a_coach_alongside_keeps_it_out_of_that_lane", 2, {{2, 90}, {3, -2, 11.0f}, {1, 85}, {0, 85}}, false, false, 0.0f, 2, false, false, kSpeed, true},
    {"a_car_just_ahead_beside_reads_as_no_way_out", 2, {{2, 90}, {3, 90}, {1, 3}}, false, false, 0.0f, 2, false, false, kSpeed, true},
    {"two_way_never_takes_an_oncoming_lane", 2, {{2, 80}, {3, 110}}, true, false, 0.0f, 3, false, false, kSpeed, true},
    {"two_way_brakes_rather_than_cross_over", 2, {{2, 25}, {3, 25}}, true, false, 0.0f, 2, true},
    {"two_way_leaves_an_oncoming_lane", 1, {}, true, false, 0.0f, 2},
    {"no_crash_run_drives_through_down_the_middle", 2, {{2, 25}, {1, 28}, {3, 40}}, false, true, 3.0f, kMiddle, false, true},
    {"no_crash_run_moves_in_from_an_outer_lane", 3, {}, false, true, 0.0f, kMiddle},
};
}  // namespace

TEST_F(AutopilotTest, ChoosesLaneBrakeAndBoostFromWhatItSees) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Autopilot pilot;
        const DriveControls d = pilot.Drive(Scene(c));
        EXPECT_EQ(pilot.targetLane(), c.target);
        EXPECT_EQ(d.brake, c.brake ? 1 : 0);
        EXPECT_EQ(d.throttle, c.brake || c.coast ? 0.0f : 1.0f);
        EXPECT_EQ(d.boost, c.boost);
        // It steers towards the lane it chose, and not at all when it is in it.
        const float goal = c.target == kMiddle ? 0.0f : kLanes[static_cast<size_t>(c.target)];
        const float toward = goal - kLanes[static_cast<size_t>(c.lane)];
        if (toward == 0.0f)
            EXPECT_EQ(d.steer, 0.0f);
        else
            EXPECT_GT(d.steer * toward, 0.0f);
        Engine::Get().Reset();
    }
}

TEST_F(AutopilotTest, CarriesALaneChangeThroughOnceTheOldLaneClears) {
    Autopilot pilot;
    RoadView view = Scene({"", 2, {{2, 60}, {3, 50}}, false, false, 0.0f, 1});
    pilot.Drive(view);
    ASSERT_EQ(pilot.targetLane(), 1);
    // Half way over, the car ahead has turned off: the change goes on all the same.
    view.x = 0.0f;
    for (RoadView::Lane& lane : view.lanes) lane.gap = RoadView::kOpen;
    const DriveControls d = pilot.Drive(view);
    EXPECT_EQ(pilot.targetLane(), 1);
    EXPECT_LT(d.steer, 0.0f);
}

TEST_F(AutopilotTest, KeepsTheBoostLitUntilTheLaneIsNoLongerClear) {
    Autopilot pilot;
    RoadView view = Scene({"", 2, {}, false, false, 3.0f, 2});
    ASSERT_TRUE(pilot.Drive(view).boost);
    view.fuel = 0.5f;   // below what it takes to light the boost, but it is lit
    EXPECT_TRUE(pilot.Drive(view).boost);
    for (RoadView::Lane& lane : view.lanes) lane.gap = Autopilot::kBoostClear - 1.0f;
    EXPECT_FALSE(pilot.Drive(view).boost);
    for (RoadView::Lane& lane : view.lanes) lane.gap = RoadView::kOpen;
    EXPECT_FALSE(pilot.Drive(view).boost) << "lighting it again takes more fuel";
    EXPECT_EQ(pilot.targetLane(), 2);
}

TEST_F(AutopilotTest, SqueezesPastAWallOfSlowTrafficOnTheShoulder) {
    RoadView view;
    view.lanes.push_back({-7.63f, RoadView::kOpen, false, true});
    for (float x : kLanes) view.lanes.push_back({x, 5.0f, false, false});
    view.lanes.push_back({7.63f, RoadView::kOpen, false, true});
    view.x = kLanes[3];
    view.speed = 9.0f;
    Autopilot pilot;
    pilot.Drive(view);
    EXPECT_EQ(pilot.targetLane(), 5) << "onto the shoulder next to it";
    // On the shoulder, past the wall: back onto the road.
    view.x = 7.63f;
    view.lanes[4].gap = RoadView::kOpen;
    pilot.Drive(view);
    EXPECT_EQ(pilot.targetLane(), 4);
}

TEST_F(AutopilotTest, BoxedInBehindSlowTrafficDropsBack) {
    // A slow car ahead, not yet close enough to brake for, and a coach alongside in the free lane.
    RoadView view = Scene({"", 2, {{2, 14}, {3, -2, 11.0f}, {1, 14}, {0, 14}}, false, false, 0.0f, 2, false, false, 9.0f});
    Autopilot pilot;
    const DriveControls d = pilot.Drive(view);
    EXPECT_EQ(pilot.targetLane(), 2);
    EXPECT_EQ(d.brake, 1);
}

TEST_F(AutopilotTest, SeesTurnedCarsWhereTheRayCastsMeetThem) {
    // Each lane's gap is what the nearest physics ray cast down that lane meets past the
    // player's own body; a car that is not straight must be met along its own axes.
    const Traffic kTurned[] = {
        {2, 30},                          // straight
        {2, 30, 4.4f, {0, 25, 0}},        // cutting in
        {1, 30, 4.4f, {0, 90, 0}},        // across the road
        {0, 40, 11.0f, {0, 180, 0}},      // an oncoming coach
        {3, 30, 4.4f, {5, 10, 20}},       // tipped over the kerb
        {3, 3, 4.4f, {0, -30, 0}},        // turning in alongside
        {3, -1},                          // straight alongside: the rays start inside it
        {1, 176, 11.0f},                  // straight, reaching just into sight
    };
    const float tail = -2.25f, nose = 2.15f, eyes = 0.7f, length = RoadScan::kRange + 4.3f;
    for (const Traffic& t : kTurned) {
        SCOPED_TRACE(testing::Message() << "lane " << t.lane << " dz " << t.dz << " yaw " << t.euler.y);
        const RoadView view = Scene({"", 2, {t}, false, false, 0.0f, 2});
        for (const RoadView::Lane& lane : view.lanes) {
            float expected = RoadView::kOpen;
            for (float dx : RoadScan::kLaneRays)
                for (const RaycastHit& hit : Physics::RaycastAll({lane.x + dx, eyes, tail}, {0, 0, 1}, length))
                    if (!hit.rigidbody) expected = std::min(expected, tail + hit.distance - nose);
            EXPECT_NEAR(lane.gap, expected, 0.01f) << "lane at " << lane.x;
        }
        Engine::Get().Reset();
    }
}

TEST_F(AutopilotTest, LooksPastItsOwnBodyButNotPastABodyItCarries) {
    // A part of the car's own body out ahead of its nose is no obstacle; a part hung below
    // the car that is a body of its own (a load it tows) is one.
    GameObject* car = GameObject::Create("Player");
    car->transform()->position({kLanes[2], 0, 0});
    auto* body = car->AddComponent<Rigidbody>();
    body->useGravity(false);
    auto* box = car->AddComponent<BoxCollider>();
    box->size({1.9f, 1.4f, 4.3f});
    box->center({0, 0.7f, 0});
    auto part = [&](const char* name, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(car->transform(), false);
        o->transform()->localPosition(at);
        auto* b = o->AddComponent<BoxCollider>();
        b->size({1.8f, 1.5f, 1.0f});
        b->center({0, 0.75f, 0});
        return o;
    };
    part("Bumper", {0, 0, 10});
    part("Load", {kLanes[3] - kLanes[2], 0, 20})->AddComponent<Rigidbody>()->useGravity(false);
    driver.Step();
    std::vector<RoadView::Lane> lanes;
    for (float x : kLanes) lanes.push_back({x});
    RoadScan::See(box->bounds(), body, lanes);
    EXPECT_EQ(lanes[2].gap, RoadView::kOpen) << "its own bumper";
    EXPECT_NEAR(lanes[3].gap, 19.5f - 2.15f, 0.01f) << "the load's tail, from the nose";
}
