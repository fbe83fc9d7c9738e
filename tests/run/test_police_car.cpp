// The police pursuer, built from the scene's template: its pace around the player, its
// lane choice and sideways moves, waiting for a car to chase, blinking a traffic car out,
// and never crashing the player.
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "run/traffic/PoliceCar.h"
#include "run/road/PoolW.h"
#include "run/triggers/TriggerStar.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/PoliceTemplate.h"
#include "scenes/traffic/TrafficTemplates.h"
#include "tests/run/RunFixture.h"

namespace {
constexpr std::array<float, 4> kLanes = {-5.25f, -1.75f, 1.75f, 5.25f};
constexpr float kStep = 0.02f;

// Drives the player car straight on at its CurrentSpeed, after the police in each step, so
// the gap a step starts with is the one the police judges.
class Cruise : public Behaviour {
public:
    int ExecutionOrder() const override { return 10; }
    void FixedUpdate() override {
        const auto* car = GetComponent<LineCarControl>();
        transform()->Translate(Vector3(0.0f, 0.0f, car->CurrentSpeed / 3.6f * Time::deltaTime()), Space::World);
    }
};

class PoliceTest : public RunTest {
protected:
    // The pursuer of the scene data at `at` going `speed` m/s, chasing `car` (none: left to
    // the run, as the scene does).
    PoliceCar* Police(Vector3 at, float speed, LineCarControl* car) {
        GameObject* root = Instantiate(PoliceTemplate::Build(kLanes), Vector3::zero(), Quaternion::identity());
        auto* police = root->GetComponentInChildren<PoliceCar>();
        police->transform()->position(at);
        police->speed = speed;
        police->player = car;
        return police;
    }
    // The player car at `at` cruising at `kmh`, its driving input off.
    LineCarControl* Player(float kmh, Vector3 at = {kLanes[2], 0.0f, 0.0f}) {
        LineCarControl* car = SpawnCar({}, at);
        input->enabled(false);
        car->CurrentSpeed = kmh;
        car->gameObject()->AddComponent<Cruise>();
        return car;
    }
    // A static box on `layer`, its near face `distance` m ahead of the police's lane
    // markers (which trail the car by 2 m) in `lane`.
    static void Obstacle(const PoliceCar* police, int lane, float distance, int layer) {
        const Vector3 size{2.0f, 1.5f, 4.0f};
        GameObject* go = GameObject::Create("Obstacle");
        go->layer = layer;
        const float markerZ = police->transform()->position().z - PoliceCar::kRoadBehind;
        go->transform()->position({kLanes[static_cast<size_t>(lane)], 0.0f, markerZ + distance + size.z * 0.5f});
        auto* box = go->AddComponent<BoxCollider>();
        box->size(size);
        box->center({0.0f, size.y * 0.5f, 0.0f});
    }
    static float Gap(const PoliceCar* police, const LineCarControl* car) {
        return police->transform()->position().z - car->transform()->position().z;
    }
};

// ---- Pace ------------------------------------------------------------------------------

TEST_F(PoliceTest, CatchesUpToTenMetresAheadThenEasesBackUntilLevelAndRepeats) {
    LineCarControl* car = Player(72.0f);
    PoliceCar* police = Police({kLanes[3], 0.0f, -20.0f}, 20.0f, car);
    const float settle = 72.0f * PoliceCar::kKmhFactor - PoliceCar::kDropBack;

    // Each step is either a catch-up step (+5 m/s² · dt) or an easing step (2 % of the way
    // to the settling speed); runs of equal steps, with the gaps they started at.
    struct Phase {
        bool catchingUp;
        std::vector<float> gaps;
        float endSpeed;
    };
    std::vector<Phase> phases;
    for (int i = 0; i < 1500 && phases.size() < 4; ++i) {
        const float gap = Gap(police, car), before = police->speed;
        Steps(1);
        const float after = police->speed;
        const bool catchingUp = std::fabs(after - before - PoliceCar::kCatchUpAcceleration * kStep) < 1e-4f;
        const bool easing = std::fabs(after - Mathf::Lerp(before, settle, kStep)) < 1e-4f;
        ASSERT_NE(catchingUp, easing) << "step " << i << ": speed " << before << " -> " << after;
        if (phases.empty() || phases.back().catchingUp != catchingUp) phases.push_back({catchingUp, {}, 0.0f});
        phases.back().gaps.push_back(gap);
        phases.back().endSpeed = after;
    }
    ASSERT_GE(phases.size(), 3u);
    auto passes = [](const Phase& p, float lo, float hi) {
        for (float g : p.gaps)
            if (g > lo && g < hi) return true;
        return false;
    };

    ASSERT_TRUE(phases[0].catchingUp);
    EXPECT_TRUE(passes(phases[0], 4.0f, 6.0f)) << "5 m ahead it still accelerates";
    for (float g : phases[0].gaps) EXPECT_LE(g, PoliceCar::kLeadDistance);

    ASSERT_FALSE(phases[1].catchingUp);
    EXPECT_GT(phases[1].gaps.front(), PoliceCar::kLeadDistance);
    EXPECT_TRUE(passes(phases[1], 4.0f, 6.0f)) << "dropping back past 5 m it still eases";
    for (float g : phases[1].gaps) EXPECT_GT(g, 0.0f);
    EXPECT_NEAR(phases[1].endSpeed, settle, 0.5f);

    ASSERT_TRUE(phases[2].catchingUp);
    EXPECT_LE(phases[2].gaps.front(), 0.0f) << "level again, it starts over";
}

// ---- Sideways --------------------------------------------------------------------------

TEST_F(PoliceTest, SeeksItsLaneAtFiveMetresASecondAndBlocksAtFourPercentOfItsSpeed) {
    // 100 km/h settles the police at 25.7 m/s, the speed it already has, so blocking steps
    // keep one speed.
    constexpr float kPlayerKmh = 100.0f, kSpeed = 100.0f * PoliceCar::kKmhFactor - PoliceCar::kDropBack;
    constexpr float kSeek = PoliceCar::kLaneSeekSpeed * kStep;
    constexpr float kBlock = PoliceCar::kBlockShare * kSpeed * kStep;
    constexpr float kBlockSteer = PoliceCar::kBlockSteerRate * kStep;
    struct Case {
        const char* name;
        float gap;      // police z − player z
        float x;        // police x; lane 0 is the chosen lane (no scan yet: every lane ties)
        float dx;       // sideways move in one step
        float steer;
    };
    const Case cases[] = {
        {"SeeksLeftIntoLaneZero", -5.0f, kLanes[3], -kSeek, -1.0f},
        {"SeeksRightIntoLaneZero", 5.0f, kLanes[0] - 3.0f, kSeek, 1.0f},
        {"HoldsInItsLane", -5.0f, kLanes[0] + 0.1f, 0.0f, 0.0f},
        {"BlocksLeftTowardsThePlayer", 15.0f, kLanes[3], -kBlock, -kBlockSteer},
        {"BlocksRightTowardsThePlayer", 15.0f, kLanes[0], kBlock, kBlockSteer},
        {"HoldsInFrontOfThePlayer", 15.0f, kLanes[2] - 0.1f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineCarControl* car = Player(kPlayerKmh);
        PoliceCar* police = Police({c.x, 0.0f, c.gap}, kSpeed, car);
        Steps(1);
        const float moved = police->transform()->position().x - c.x;
        EXPECT_NEAR(moved, c.dx, 1e-4f);
        EXPECT_NEAR(police->steer, c.steer, 1e-4f);
        // The body leans the way it steers.
        const float yaw = police->body->forward().x;
        EXPECT_EQ(yaw > 1e-5f, c.steer > 0.0f);
        EXPECT_EQ(yaw < -1e-5f, c.steer < 0.0f);
        Engine::Get().Reset();
    }
}

// ---- Lane choice -----------------------------------------------------------------------

TEST_F(PoliceTest, TakesTheLaneWithTheMostFreeRoadAheadAndTiesGoToTheLowerLane) {
    const int traffic = TrafficTemplates::kLayer, furniture = PoliceTemplate::kRoadFurnitureLayer;
    const int ignoreRaycast = LayerMask::NameToLayer("Ignore Raycast");
    struct Block {
        int lane;
        float distance;
        int layer;
    };
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        int32_t lane;
        float dis;
    };
    const Case cases[] = {
        {"EveryLaneOpen", {}, 0, PoliceCar::kLaneRayLength},
        {"EqualRaysKeepLaneZero", {{0, 40, traffic}, {1, 40, traffic}, {2, 40, traffic}, {3, 40, traffic}}, 0, 40},
        // An open lane counts as 1000 m of road, not as 0.
        {"AnOpenLaneBeatsFarTraffic", {{0, 600, traffic}, {1, 600, traffic}, {3, 600, traffic}}, 2,
         PoliceCar::kLaneRayLength},
        {"TheLowerOfTwoFreestLanes", {{0, 30, traffic}, {1, 80, traffic}, {2, 50, traffic}, {3, 80, traffic}}, 1, 80},
        // Traffic, road furniture and the ignore-raycast layer close a lane...
        {"EveryLaneLayerBlocks", {{0, 30, traffic}, {1, 30, furniture}, {2, 30, ignoreRaycast}}, 3, PoliceCar::kLaneRayLength},
        // ...the Default layer (the player car, the barriers) does not.
        {"TheDefaultLayerDoesNot", {{0, 30, traffic}, {1, 30, 0}}, 1, PoliceCar::kLaneRayLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineCarControl* car = Player(0.0f, {kLanes[2], 0.0f, 500.0f});
        PoliceCar* police = Police({kLanes[3], 0.0f, 0.0f}, 0.0f, car);
        for (const Block& b : c.blocks) Obstacle(police, b.lane, b.distance, b.layer);
        Steps(15);   // past the first scan at 0.2 s; the car has crept a few centimetres
        EXPECT_EQ(police->roadId, c.lane);
        EXPECT_FLOAT_EQ(police->gotoRoad, kLanes[static_cast<size_t>(c.lane)]);
        EXPECT_NEAR(police->dis, c.dis, 0.2f);
        Engine::Get().Reset();
    }
}

// ---- Who it chases -----------------------------------------------------------------------

TEST_F(PoliceTest, WaitsQuietlyWithoutACarThenChasesTheRunsCar) {
    PoliceCar* police = Police({kLanes[3], 0.0f, -30.0f}, 20.0f, nullptr);
    police->audio->clip(std::make_shared<AudioClip>("Siren", 1, 1000, std::vector<float>(2000, 0.1f)));
    const Vector3 start = police->transform()->position();
    const Quaternion wheel = police->Wheel1->localRotation(), beacon = police->BlueLight->localRotation();
    LogCapture log;
    Steps(50);
    EXPECT_TRUE(police->audio->isPlaying()) << "the siren sounds from the first step";
    EXPECT_EQ(police->transform()->position(), start);
    EXPECT_EQ(police->Wheel1->localRotation(), wheel);
    EXPECT_EQ(police->BlueLight->localRotation(), beacon);
    EXPECT_FLOAT_EQ(police->speed, 20.0f);
    EXPECT_TRUE(log.lines.empty());

    LineCarControl* car = SpawnCar({}, {kLanes[2], 0.0f, 0.0f});
    StartRun(car);
    Steps(1);
    EXPECT_EQ(police->player.get(), car);
    EXPECT_GT(police->transform()->position().z, start.z);
    EXPECT_NE(police->Wheel1->localRotation(), wheel);
    EXPECT_NE(police->BlueLight->localRotation(), beacon);
}

// ---- Blink-out -----------------------------------------------------------------------------

TEST_F(PoliceTest, HideCarBlinksATrafficCarTwiceThenReturnsItToThePool) {
    PoolW* pool = GameObject::Create("PoolW")->AddComponent<PoolW>();
    pool->Init(TrafficTemplates::Build(), 12);
    CarAI* ai = pool->GetAICar();
    ASSERT_NE(ai, nullptr);
    GameObject* target = ai->gameObject();
    PoliceCar* police = Police({kLanes[3], 0.0f, -30.0f}, 20.0f, nullptr);

    const float started = Time::time();
    police->StartCoroutine(police->HideCar(target));
    std::vector<std::pair<bool, float>> changes{{target->activeSelf(), 0.0f}};
    for (int frame = 0; frame < 60; ++frame) {
        Steps(1);
        if (target->activeSelf() != changes.back().first) changes.emplace_back(target->activeSelf(), Time::time() - started);
    }
    ASSERT_EQ(changes.size(), 5u) << "hidden, shown, hidden, shown, then hidden in the pool";
    EXPECT_FALSE(changes[0].first) << "hidden at once";
    for (size_t i = 1; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].first, i % 2 == 1);
        // A wait ends in the first frame at or past its 0.2 s.
        const float held = changes[i].second - changes[i - 1].second;
        EXPECT_GE(held, PoliceCar::kBlinkPeriod - 1e-4f) << i;
        EXPECT_LE(held, PoliceCar::kBlinkPeriod + kStep + 1e-4f) << i;
    }
    // The last hide is the pool's: the car waits for its next spawn.
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_EQ(pool->caraiNoActive.back().get(), ai);
}

TEST_F(PoliceTest, HideCarLetsGoOfACarDestroyedMidBlink) {
    GameObject* target = GameObject::Create("Traffic");
    PoliceCar* police = Police({kLanes[3], 0.0f, -30.0f}, 20.0f, nullptr);
    police->StartCoroutine(police->HideCar(target));
    Steps(15);
    Destroy(target);
    Steps(50);   // the routine wakes to a gone car and ends
    EXPECT_EQ(GameObject::Find("Traffic"), nullptr);
}

// ---- Contact with the player -------------------------------------------------------------

TEST_F(PoliceTest, DrivingThroughThePlayerNeverCrashesItButLightsItsNearMissMarker) {
    LineCarControl* car = SpawnCar({}, {kLanes[2], 0.0f, 0.0f});
    // A real near-miss side trigger on the car, beside its own stand-in.
    GameObject* side = ModelParts::Node("SideTrigger", car->transform(), {1.2f, 0.7f, 0.0f});
    ModelParts::Trigger(side, {0.6f, 1.2f, 4.0f});
    auto* star = side->AddComponent<TriggerStar>();
    star->go = ModelParts::Node("Spark", car->transform());
    StartRun(car);
    input->throttle = 1.0f;
    Steps(100);   // well over the 10 m/s a rear-end crash needs
    ASSERT_GT(car->speed, 15.0f);

    // Standing in the car's way, a little to its right, so it drives into the police car.
    PoliceCar* police = Police({kLanes[2] + 1.0f, 0.0f, car->transform()->position().z + 6.0f}, 0.0f, car);
    police->speed = 0.0f;
    bool sparked = false;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        sparked = sparked || star->go->activeSelf();
    }
    EXPECT_TRUE(sparked);
    EXPECT_FALSE(gameMgr->over);
    EXPECT_TRUE(over.shown.empty());
    EXPECT_TRUE(input->enabled());
}
}  // namespace
