// Traffic cars: set-up at spawn per mode, driving, and the sport cars' look-ahead against
// scripted obstacles.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "run/traffic/TrafficSceneLink.h"
#include "tests/run/TrafficFixture.h"

namespace {
// Indexes of the first template of each kind; the second of a kind is one higher.
constexpr int kNormal = 0, kSport = 2, kLong = 4;

bool Near(Vector3 a, Vector3 b, float tol = 1e-3f) { return Vector3::Distance(a, b) <= tol; }

float Yaw(const Transform* t) { return t->eulerAngles().y; }
}  // namespace


// --- creation -----------------------------------------------------------------------

TEST_F(TrafficTest, RayDirectionsAreFixedFromTheRayPointAtCreation) {
    CarAI* car = Car(kSport, Way::Two);
    // The diagonal rays leave 15 degrees either side of straight ahead, so their x and z parts are
    // ±0.259 and 0.966.
    const float s = std::sin(15.0f * Mathf::Deg2Rad), c = std::cos(15.0f * Mathf::Deg2Rad);
    struct Row {
        const char* name;
        Vector3 got, want;
    } rows[] = {
        {"forward", car->forward, {0, 0, 1}},
        {"back", car->back, {0, 0, -1}},
        {"left", car->left, {-1, 0, 0}},
        {"right", car->right, {1, 0, 0}},
        {"leftForward", car->leftForward, {-s, 0, c}},
        {"rightForward", car->rightForward, {s, 0, c}},
    };
    for (const Row& r : rows)
        EXPECT_TRUE(Near(r.got, r.want)) << r.name << " = (" << r.got.x << ", " << r.got.y << ", " << r.got.z << ")";
    EXPECT_EQ(car->rigid.get(), car->GetComponent<Rigidbody>());
    EXPECT_EQ(car->roadWay, lanes);
}

// --- spawn --------------------------------------------------------------------------

TEST_F(TrafficTest, NormalAndLongCarsAlwaysCruiseAtExactly12) {
    for (int index : {kNormal, kNormal + 1, kLong, kLong + 1}) {
        CarAI* car = Car(index, Way::Three);
        // Sport cars draw their cruising speed at spawn; 50 spawns in a row show that these kinds
        // stay at 12.
        for (int i = 0; i < 50; ++i) {
            car->BeforeGetObject(Way::Three, {lanes[2], 0, 0}, Quaternion::identity());
            ASSERT_EQ(car->speed, 12.0f) << "template " << index;
            ASSERT_EQ(car->targetSpeed, 12.0f);
        }
    }
}

TEST_F(TrafficTest, ThreeSportCarsInTenCruiseFasterBy4To8) {
    CarAI* car = Car(kSport, Way::Three);
    int fast = 0;
    const int draws = 1000;
    for (int i = 0; i < draws; ++i) {
        car->BeforeGetObject(Way::Three, {lanes[2], 0, 0}, Quaternion::identity());
        EXPECT_EQ(car->speed, car->targetSpeed);
        // Exactly 12 is a car without the bonus. The others get 12 + 4 to 12 + 8, that is 16 to
        // 20.
        if (car->speed == 12.0f) continue;
        ++fast;
        EXPECT_GE(car->speed, 16.0f);
        EXPECT_LE(car->speed, 20.0f);
    }
    // With a chance of 0.3 the share over 1000 draws spreads by about 0.015, so 0.05 leaves more
    // than three times that. The fixed seed keeps the result the same from run to run.
    EXPECT_NEAR(static_cast<double>(fast) / draws, 0.3, 0.05);
}

TEST_F(TrafficTest, OneWaySpawnTakesTheSpawnersRotationAndDrivesStraight) {
    // The mode has to be set before the spawn, because the car's direction and angles are settled
    // there.
    Mode(ModeType::One);
    CarAI* car = Car(kSport, Way::Two);
    const Quaternion spawner = Quaternion::Euler(0, 10, 0);
    car->BeforeGetObject(Way::Three, {lanes[2], 0, 40}, spawner);
    EXPECT_TRUE(Near(car->transform()->position(), {lanes[2], 0, 40}));
    EXPECT_LT(Quaternion::Angle(car->transform()->rotation(), spawner), 0.01f);
    EXPECT_EQ(car->steeringAngle, Quaternion::identity());
    EXPECT_EQ(car->way, Way::Three);
    EXPECT_EQ(car->targetWay, Way::Three);
    EXPECT_FALSE(car->change);
    EXPECT_EQ(car->getCarInitAngle, 0.0f);
    // The lane-change headings lie 5 degrees either side of the initial angle 0, not of the
    // spawner's 10 degrees.
    EXPECT_LT(Quaternion::Angle(car->rightAngel, Quaternion::Euler(0, 5, 0)), 0.01f);
    EXPECT_LT(Quaternion::Angle(car->leftAngel, Quaternion::Euler(0, -5, 0)), 0.01f);
}

TEST_F(TrafficTest, ARespawnedCarStartsFromItsSpawnValues) {
    CarAI* car = Car(kSport, Way::Two);
    // Leaves the car as it might come back for reuse: turning, braking, spinning and out of line.
    // The second spawn has to wipe all of that.
    car->addSpeed = car->subSpeed = car->TurnRight = car->TurnLeft = true;
    car->rigid->velocity({3, 0, -7});
    car->rigid->angularVelocity({0, 2, 0});
    car->transform()->rotation(Quaternion::Euler(0, 40, 0));
    car->BeforeGetObject(Way::One, {lanes[0], 0, 10}, Quaternion::identity());
    EXPECT_FALSE(car->addSpeed || car->subSpeed || car->TurnRight || car->TurnLeft);
    EXPECT_EQ(car->rigid->velocity(), Vector3::zero());
    EXPECT_EQ(car->rigid->angularVelocity(), Vector3::zero());
    EXPECT_EQ(car->transform()->rotation(), Quaternion::identity());
}

TEST_F(TrafficTest, LightsAtSpawnFollowTheSceneSetting) {
    struct Case {
        const char* name;
        std::function<bool()> link;
        bool shown;
    } cases[] = {
        {"no run controller", nullptr, false},
        {"lights on", [] { return true; }, true},
        {"lights off", [] { return false; }, false},
    };
    for (const Case& c : cases) {
        // Set before the car is made, since the lights are switched at spawn. With an empty link
        // they stay off.
        TrafficSceneLink::openAiCarLight = c.link;
        CarAI* car = Car(kNormal, Way::Three);
        for (GameObject* light : {car->stop.get(), car->turnright.get(), car->turnleft.get()})
            EXPECT_EQ(light->activeSelf(), c.shown) << c.name << ": " << light->name;
    }
}

// In two-way traffic lanes 0 and 1 come towards the player; nobody changes lanes.
TEST_F(TrafficTest, TwoWayOrientationByLane) {
    Mode(ModeType::Two);
    struct Case {
        Way lane;
        Dir dir;
        float angle;
        float zSign;   // of the velocity once up to speed
    } cases[] = {
        {Way::One, Dir::FAN, 180, -1},
        {Way::Two, Dir::FAN, 180, -1},
        {Way::Three, Dir::ZHENG, 0, 1},
        {Way::Foure, Dir::ZHENG, 0, 1},
    };
    std::vector<CarAI*> cars;
    for (const Case& c : cases) {
        const std::string lane(ToString(c.lane));
        CarAI* car = Car(kNormal, c.lane, 50.0f * static_cast<float>(c.lane));
        cars.push_back(car);
        EXPECT_EQ(car->Dir, c.dir) << lane;
        EXPECT_EQ(car->getCarInitAngle, c.angle) << lane;
        // Marked as changing lanes from the start, although no change is under way; a car with
        // this flag set makes no new lane decisions.
        EXPECT_TRUE(car->change) << lane;
        EXPECT_NEAR(Yaw(car->transform()), c.angle, 0.01f) << lane;
        // An oncoming car faces 180 degrees, so its two headings are 175 and -175. The second is
        // the same as 185, which puts them 5 degrees either side of straight ahead again.
        const float turn = c.angle == 180 ? 175.0f : 5.0f;
        EXPECT_LT(Quaternion::Angle(car->rightAngel, Quaternion::Euler(0, turn, 0)), 0.01f) << lane;
        EXPECT_LT(Quaternion::Angle(car->leftAngel, Quaternion::Euler(0, -turn, 0)), 0.01f) << lane;
        const auto frozen = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY;
        EXPECT_TRUE(HasAll(car->rigid->constraints(), frozen)) << lane;
    }
    Seconds(4.0f);
    for (size_t i = 0; i < cars.size(); ++i) {
        const std::string lane(ToString(cases[i].lane));
        // Lanes 0 and 1 face backwards, so their 12 m/s shows as z = -12. The tolerance leaves
        // room for a velocity that is still easing in.
        EXPECT_TRUE(Near(cars[i]->rigid->velocity(), {0, 0, cases[i].zSign * 12.0f}, 0.05f)) << lane;
        EXPECT_FLOAT_EQ(cars[i]->transform()->position().x, lanes[i]) << lane;
    }
}

TEST_F(TrafficTest, TwoWaySportCarsNeverChangeLanesOrBrake) {
    Mode(ModeType::Two);
    CarAI* car = Car(kSport, Way::Three);
    // A sport car may have drawn up to 20, so its own value is kept for the comparison instead of
    // 12. The box 10 m ahead would make it brake or turn in one-way traffic.
    const float cruise = car->targetSpeed;
    Rider("Ahead", car, lanes[2], 10.0f);
    Seconds(5.0f);
    EXPECT_FALSE(car->TurnRight || car->TurnLeft || car->subSpeed || car->addSpeed);
    EXPECT_EQ(car->targetWay, Way::Three);
    EXPECT_EQ(car->targetSpeed, cruise);
    EXPECT_FLOAT_EQ(car->transform()->position().x, lanes[2]);
    EXPECT_FALSE(car->stop->activeSelf());
}

// --- driving ------------------------------------------------------------------------

TEST_F(TrafficTest, DrivingEasesSpeedHeadingAndVelocity) {
    CarAI* car = Car(kNormal, Way::Three);
    car->targetSpeed = 20.0f;
    Step();
    // One step is 0.02 s, so 0.04 of the gap of 8 closes: 12 + 0.32 = 12.32.
    EXPECT_NEAR(car->speed, 12.0f + 8.0f * 0.04f, 1e-4f);   // lerp by 2·dt
    EXPECT_LT(Quaternion::Angle(car->fontwheel->localRotation(), Quaternion::Euler(15, 0, 0)), 0.01f);
    EXPECT_LT(Quaternion::Angle(car->backwheel->localRotation(), Quaternion::Euler(15, 0, 0)), 0.01f);

    car->steeringAngle = Quaternion::Euler(0, 5, 0);
    // After these 150 steps about 0.96^150, or 0.2 %, of the speed gap is left, so the speed has
    // settled close to 20 before it is compared with the velocity.
    Seconds(3.0f);
    EXPECT_NEAR(Yaw(car->transform()), 5.0f, 0.1f);
    const Vector3 want = car->transform()->forward() * car->speed;
    EXPECT_TRUE(Near(car->rigid->velocity(), want, 0.2f));
    EXPECT_GT(car->transform()->position().x, lanes[2]);   // the velocity follows the heading
}

// --- look-ahead ---------------------------------------------------------------------

// The first look-ahead of a fresh sport car, against obstacles that ride along with it.
TEST_F(TrafficTest, SportCarLookAheadDecisions) {
    constexpr float kLane = 3.5f;
    // The rows show the order of the decision. Something ahead asks for braking; the right is
    // tried first, and the left when the right side is blocked, but not when the right diagonal
    // alone is. A car close behind stops the braking. Choosing a side sets `change`, `addSpeed`
    // and `subSpeed` together. In the last two rows the lane chosen would be index 4 or -1, so
    // these flags are set but no turn begins and the target lane stays.
    struct Case {
        const char* name;
        Way lane;
        bool ahead, rightSide, rightDiagonal, leftSide, leftDiagonal, behind;
        // expected right after the look-ahead
        Way targetWay;
        bool change, turnRight, turnLeft, addSpeed, subSpeed;
    } cases[] = {
        {"free road", Way::Two, false, false, false, false, false, false, Way::Two, false, false, false, false, false},
        {"blocked, both sides blocked", Way::Two, true, true, false, true, false, false,
         Way::Two, false, false, false, false, true},
        {"blocked, right free", Way::Two, true, false, false, false, false, false,
         Way::Three, true, true, false, true, true},
        {"blocked, right side blocked, left free", Way::Two, true, true, false, false, false, false,
         Way::One, true, false, true, true, true},
        {"blocked, right diagonal blocked: the left is not tried", Way::Two, true, false, true, false, false, false,
         Way::Two, false, false, false, false, true},
        {"blocked, left diagonal blocked", Way::Two, true, true, false, false, true, false,
         Way::Two, false, false, false, false, true},
        {"blocked all round, a car close behind", Way::Two, true, true, false, true, false, true,
         Way::Two, false, false, false, false, false},
        {"a car close behind only", Way::Two, false, false, false, false, false, true,
         Way::Two, false, false, false, false, false},
        {"blocked in lane 3, right free but no lane", Way::Foure, true, false, false, false, false, false,
         Way::Foure, true, false, false, true, true},
        {"blocked in lane 0, left free but no lane", Way::One, true, true, false, false, false, false,
         Way::One, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        // Clears the scene, so that the car and boxes of one case cannot sway the next. Car
        // pointers from before this call must not be used after it.
        Engine::Get().Reset();
        CarAI* car = Car(kSport, c.lane);
        // Overrides the random cruising speed, so that each case starts alike.
        car->speed = car->targetSpeed = 12.0f;
        const float x = lanes[static_cast<size_t>(c.lane)];
        if (c.ahead) Rider("Ahead", car, x, 10.0f);
        if (c.rightSide) Rider("RightSide", car, x + kLane, 0.0f);
        // The box covers 2.5 to 4.5 m to the side and 6 to 10 m ahead. A ray at 15 degrees is 2.5
        // m out at 2.5 / tan 15° = 9.3 m ahead, so it meets this box. It passes clear of the side
        // box, which ends 2 m ahead, and of the one straight ahead, which is 1 m wide to either
        // side.
        if (c.rightDiagonal) Rider("RightDiagonal", car, x + kLane, 8.0f);
        if (c.leftSide) Rider("LeftSide", car, x - kLane, 0.0f);
        if (c.leftDiagonal) Rider("LeftDiagonal", car, x - kLane, 8.0f);
        // The box is 4 m long, so its near face is 10 m behind the ray point.
        if (c.behind) Rider("Behind", car, x, -12.0f);

        StepThroughLookAhead(car);
        EXPECT_EQ(car->targetWay, c.targetWay) << c.name;
        EXPECT_EQ(car->change, c.change) << c.name;
        EXPECT_EQ(car->TurnRight, c.turnRight) << c.name;
        EXPECT_EQ(car->TurnLeft, c.turnLeft) << c.name;
        EXPECT_EQ(car->addSpeed, c.addSpeed) << c.name;
        EXPECT_EQ(car->subSpeed, c.subSpeed) << c.name;
        // `targetX` is checked for real turns only; the other rows say nothing about its value.
        if (c.turnRight || c.turnLeft) {
            EXPECT_EQ(car->targetX, lanes[static_cast<size_t>(c.targetWay)]) << c.name;
        }
    }
}

TEST_F(TrafficTest, ObstaclesTheRaysCannotSeeAreIgnored) {
    CarAI* car = Car(kSport, Way::Two);
    car->speed = car->targetSpeed = 12.0f;
    // The box stands right in the car's path and differs from the other obstacles in its layer
    // alone, so a car that carries on shows that the rays filter by layer.
    Rider("Unseen", car, lanes[1], 10.0f)->gameObject()->layer = 3;
    Seconds(3.0f);
    EXPECT_FALSE(car->subSpeed || car->change);
    EXPECT_EQ(car->targetSpeed, 12.0f);
}

TEST_F(TrafficTest, NormalCarsNeverLookAhead) {
    CarAI* car = Car(kNormal, Way::Two);
    Rider("Ahead", car, lanes[1], 10.0f);
    Seconds(3.0f);
    // The look-ahead timer does not even start for this kind, so StepThroughLookAhead cannot be
    // used with it.
    EXPECT_EQ(car->t, 0.0f);
    EXPECT_FALSE(car->subSpeed || car->change);
    EXPECT_EQ(car->speed, 12.0f);
}

TEST_F(TrafficTest, BoxedInSportCarBrakesTo9WithItsBrakeLightsOn) {
    CarAI* car = Car(kSport, Way::Two);
    car->speed = car->targetSpeed = 12.0f;
    Rider("Ahead", car, lanes[1], 10.0f);
    Rider("Right", car, lanes[2], 0.0f);
    Rider("Left", car, lanes[0], 0.0f);
    while (!car->subSpeed) Step();
    EXPECT_TRUE(car->stop->activeSelf());
    // Braking starts in the very step that decides on it: 10 * 0.02 = 0.2 is already gone from the
    // target.
    EXPECT_NEAR(car->targetSpeed, 12.0f - 0.2f, 1e-4f);   // 10 m/s per second
    Step(5);
    // Six steps in all by now, so 6 * 0.2 = 1.2.
    EXPECT_NEAR(car->targetSpeed, 12.0f - 1.2f, 1e-4f);
    Seconds(5.0f);
    // The target reaches 9 after 15 steps, or 0.3 s, and is held there exactly. The actual speed
    // eases after it, hence the tolerance in the next check.
    EXPECT_EQ(car->targetSpeed, 9.0f);
    EXPECT_NEAR(car->speed, 9.0f, 0.01f);
    EXPECT_TRUE(car->stop->activeSelf());
    EXPECT_EQ(car->targetWay, Way::Two);
    EXPECT_NEAR(car->transform()->position().x, lanes[1], 1e-3f);
}

TEST_F(TrafficTest, LaneChangesEndInTheNextLane) {
    struct Case {
        const char* name;
        bool blockRight;
        Way target;
    } cases[] = {{"right", false, Way::Three}, {"left", true, Way::One}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        CarAI* car = Car(kSport, Way::Two);
        car->speed = car->targetSpeed = 12.0f;
        Rider("Ahead", car, lanes[1], 10.0f);
        // A box beside the car on the right forces the choice to the left; without it the right is
        // taken.
        BoxCollider* right = c.blockRight ? Rider("Right", car, lanes[2], 0.0f) : nullptr;
        while (!car->change) Step();
        if (right) Destroy(right->gameObject());   // only needed for the decision
        ASSERT_TRUE(car->TurnRight || car->TurnLeft) << c.name;
        // `change` drops when the turn is done. The limit of 500 steps, 10 s, turns a change that
        // does not end into a failure instead of an endless loop.
        ASSERT_TRUE(stepper.RunUntil([car] { return !car->change; }, 500)) << c.name;
        const float targetX = lanes[static_cast<size_t>(c.target)];
        EXPECT_EQ(car->targetWay, c.target) << c.name;
        EXPECT_LE(std::fabs(car->transform()->position().x - targetX), 0.5f) << c.name;
        EXPECT_FALSE(car->TurnRight || car->TurnLeft) << c.name;
        EXPECT_EQ(car->steeringAngle, Quaternion::identity()) << c.name;
        EXPECT_FALSE(car->turnright->activeSelf() || car->turnleft->activeSelf()) << c.name;
        // The change ends within 0.5 m of the lane's middle while the car still points across it.
        // It drifts on as the heading comes back, so the position is allowed 1 m afterwards.
        Seconds(3.0f);   // straightens out in the new lane
        EXPECT_LE(std::fabs(car->transform()->position().x - targetX), 1.0f) << c.name;
        EXPECT_LT(Quaternion::Angle(car->transform()->rotation(), Quaternion::identity()), 0.5f) << c.name;
    }
}

TEST_F(TrafficTest, TurnSignalsBlinkFastToTheRightAndSlowToTheLeft) {
    struct Case {
        const char* name;
        bool blockRight;
        float threshold;
    } cases[] = {{"right", false, 0.1f}, {"left", true, 0.5f}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        CarAI* car = Car(kSport, Way::Two);
        car->speed = car->targetSpeed = 12.0f;
        Rider("Ahead", car, lanes[1], 10.0f);
        if (c.blockRight) Rider("Right", car, lanes[2], 0.0f);
        while (!car->change) Step();
        GameObject* signal = c.blockRight ? car->turnleft.get() : car->turnright.get();
        GameObject* other = c.blockRight ? car->turnright.get() : car->turnleft.get();
        std::vector<int> onsets;
        // Taken after the deciding step, so a signal already lit then does not count as an onset.
        // An onset is a step from dark to lit.
        bool was = signal->activeSelf();
        for (int step = 0; car->change && step < 500; ++step) {
            Step();
            if (signal->activeSelf() && !was) onsets.push_back(step);
            was = signal->activeSelf();
            EXPECT_FALSE(other->activeSelf()) << c.name;
        }
        // Three onsets give two gaps to measure; with fewer than two onsets the loop below would
        // check nothing.
        ASSERT_GE(onsets.size(), 3u) << c.name;
        // Shown for one step each time the timer passes the threshold: every 5 or 6 steps to
        // the right, every 25 or 26 to the left.
        const int steps = static_cast<int>(std::lround(c.threshold / 0.02f));
        // Five steps of 0.02 s add up to the threshold of 0.1 itself, so whether the timer is past
        // it then or one step later can hang on rounding. Hence the range of one step.
        for (size_t i = 1; i < onsets.size(); ++i) {
            EXPECT_GE(onsets[i] - onsets[i - 1], steps) << c.name;
            EXPECT_LE(onsets[i] - onsets[i - 1], steps + 1) << c.name;
        }
    }
}

// A change towards a lane off the road keeps `change` set: no further decisions, no turn.
TEST_F(TrafficTest, ChangeTowardsAMissingLaneSuspendsDecisions) {
    CarAI* car = Car(kSport, Way::Foure);
    car->speed = car->targetSpeed = 12.0f;
    // The lane ahead is blocked and the right side is free, so the car picks the right, where the
    // road has no lane 4.
    Rider("Ahead", car, lanes[3], 10.0f);
    while (!car->change) Step();
    EXPECT_FALSE(car->TurnRight);
    EXPECT_TRUE(car->addSpeed && car->subSpeed);
    const float held = car->targetSpeed;
    Rider("Behind", car, lanes[3], -12.0f);   // would stop the braking at a look-ahead
    // These 8 s span several look-ahead periods. A look-ahead that still decided would see the car
    // behind and clear `subSpeed`, so finding it set below shows that decisions are suspended.
    Seconds(8.0f);
    EXPECT_TRUE(car->change);
    EXPECT_TRUE(car->subSpeed);
    EXPECT_EQ(car->targetWay, Way::Foure);
    EXPECT_NEAR(car->targetSpeed, held, 1e-3f);   // both flags set: the target holds
    EXPECT_NEAR(car->transform()->position().x, lanes[3], 1e-3f);
}
