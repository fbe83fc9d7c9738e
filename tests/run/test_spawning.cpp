// Lane spawners, the trigger behind the player and the time-pickup spawner.
#include <algorithm>
#include <set>

#include "platform/core/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "run/road/SpawnTime.h"
#include "tests/run/TrafficFixture.h"

namespace {
// An object tagged `tag` with a kinematic body and a solid box, so volumes see it.
GameObject* Thing(const char* tag, Vector3 position, bool trigger = false) {
    // The tag doubles as the object's name, and the tag is what the volumes under test sort
    // objects by.
    GameObject* go = GameObject::Create(tag);
    go->tag = tag;
    go->transform()->position(position);
    go->AddComponent<Rigidbody>()->isKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->size({2.0f, 1.5f, 4.0f});
    // Half the 1.5 height, so the box stands on the object's origin instead of being sunk halfway
    // below it.
    box->center({0.0f, 0.75f, 0.0f});
    box->isTrigger(trigger);
    return go;
}

// Lets one spawner's timer run out at the next frame.
void DueNow(SpawnCar* s) { s->timer = s->restime; }
}  // namespace

// --- lane spawners ------------------------------------------------------------------

TEST_F(TrafficTest, FirstAttemptOfEachSpawnerWithin10Seconds) {
    // Each seed gets a fresh engine and is set before BuildRoad, so whatever the build draws at
    // random repeats from run to run.
    for (uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        Engine::Get().Reset();
        Random::InitState(seed);
        TestRoad road = BuildRoad();
        road.pool->Init(templates, 12);
        for (SpawnCar* s : road.spawners) {
            EXPECT_EQ(s->timer, 0.0f);
            EXPECT_GE(s->restime, 0.0f);
            EXPECT_LE(s->restime, 10.0f);
        }
        // 12 s outlasts the longest possible first wait of 10 s, so a timer that ran with the
        // anchor off would already have placed a car.
        Seconds(12.0f);   // nothing happens while the anchor is off
        EXPECT_TRUE(road.pool->caraiActive.empty()) << "seed " << seed;

        road.anchor->enabled(true);
        std::vector<int> firstAttempt(road.spawners.size(), -1);
        // 510 steps of 0.02 s make 10.2 s, just past the latest allowed first attempt.
        for (int frame = 1; frame <= 510; ++frame) {
            Step();
            // An attempt puts the timer back to exactly 0, so the first zero read after a step
            // marks it. The -1 entries keep later attempts from overwriting the first.
            for (size_t i = 0; i < road.spawners.size(); ++i)
                if (firstAttempt[i] < 0 && road.spawners[i]->timer == 0.0f) firstAttempt[i] = frame;
        }
        for (size_t i = 0; i < road.spawners.size(); ++i) {
            EXPECT_GE(firstAttempt[i], 1) << "seed " << seed << " lane " << i;
            // One frame of slack over 10 s: a wait of exactly 10 s may end on frame 501, which is
            // 10.02 s.
            EXPECT_LE(0.02f * static_cast<float>(firstAttempt[i]), 10.02f) << "seed " << seed << " lane " << i;
        }
        // A lower bound only, because a lane that tried early may have tried again 2 to 5 s later.
        EXPECT_GE(road.pool->caraiActive.size(), 4u) << "seed " << seed;   // every lane got its car
    }
}

TEST_F(TrafficTest, APlacedCarStartsInItsSpawnersLane) {
    Mode(ModeType::One);
    TestRoad road = BuildRoad();
    road.pool->Init(templates, 12);
    // Moved before it is enabled: the car must appear at 40 plus the spawner's own offset, which
    // shows that the spawners travel with the anchor.
    road.anchor->transform()->position({0.0f, 0.0f, 40.0f});
    // Spawners, lanes and Way values run in the same order, so index 2 means lanes[2] and
    // Way::Three.
    SpawnCar* s = road.spawners[2];
    DueNow(s);
    road.anchor->enabled(true);
    Step();
    ASSERT_EQ(road.pool->caraiActive.size(), 1u);
    CarAI* car = road.pool->caraiActive.front();
    EXPECT_EQ(car->way, Way::Three);
    EXPECT_EQ(car->targetWay, Way::Three);
    EXPECT_NEAR(car->transform()->position().x, lanes[2], 1e-4f);
    EXPECT_NEAR(car->transform()->position().z, 40.0f + TestRoadLayout{}.spawnerZ, 1e-3f);
    // The wait after an attempt is drawn anew from 2 to 5 s, unlike the first one, which may be
    // anything from 0 to 10 s.
    EXPECT_GE(s->restime, 2.0f);
    EXPECT_LE(s->restime, 5.0f);
}

TEST_F(TrafficTest, NoSpawnerPlacesACarWith12OnTheRoad) {
    TestRoad road = BuildRoad();
    std::vector<Template> twice = templates;
    // Copies from templates, not from twice itself, since a vector must not be given its own
    // elements as the range to insert.
    twice.insert(twice.end(), templates.begin(), templates.end());   // 24 cars: the cap, not the pool, stops it
    // Every template yields two cars, so the doubled list fills the pool with 24 while the second
    // argument keeps the cap at 12.
    road.pool->Init(twice, 12);
    // Brings the road to its cap by hand, with the cars 30 m apart in one lane from z 2000 to z
    // 2330 so that they don't overlap.
    for (int i = 0; i < 12; ++i) {
        CarAI* car = road.pool->GetAICar();
        car->BeforeGetObject(Way::One, {lanes[0], 0.0f, 2000.0f + 30.0f * static_cast<float>(i)}, Quaternion::identity());
    }
    road.anchor->enabled(true);
    for (SpawnCar* s : road.spawners) s->restime = 1000.0f;   // a timer that has run long
    // Leaves 1 s to the first attempt. The other 59 s of the run hold at least eleven more per
    // spawner, as no wait exceeds 5 s.
    for (SpawnCar* s : road.spawners) s->timer = 999.0f;
    LogCapture log;
    Seconds(60.0f);
    EXPECT_EQ(road.pool->caraiActive.size(), 12u);
    EXPECT_EQ(road.pool->caraiNoActive.size(), 12u);
    for (SpawnCar* s : road.spawners) {
        EXPECT_GE(s->restime, 2.0f);   // attempts were made, and lost
        EXPECT_LE(s->restime, 5.0f);
    }
    // A full road is no fault: the attempt has to end at the cap, before the pool is asked and can
    // log that it has no car.
    EXPECT_FALSE(log.Contains("PoolW"));

    road.pool->HideAICar(road.pool->caraiActive.front()->gameObject());   // one below the cap again
    // Longer than the longest wait, so all the spawners try for the single free place; the first
    // one takes it and the count must stop at 12 again.
    Seconds(6.0f);
    EXPECT_EQ(road.pool->caraiActive.size(), 12u);
}

TEST_F(TrafficTest, AnOccupiedSpawnerSkipsItsAttempt) {
    TestRoad road = BuildRoad();
    road.pool->Init(templates, 12);
    SpawnCar* s = road.spawners[1];
    GameObject* parked = Thing("AI", s->transform()->position());
    // The anchor is still off here, so the volume has to keep track of its contacts whether or not
    // the timers run.
    Step();   // the volume notices it
    EXPECT_FALSE(s->can);
    ASSERT_EQ(s->aiList.size(), 1u);
    EXPECT_EQ(s->aiList.front().get(), parked);

    road.anchor->enabled(true);
    // Keeps the other lanes silent for the whole test, so any car must come from s. The loop
    // changes s too, so DueNow has to follow it: called earlier, it would copy the old, shorter
    // wait.
    for (SpawnCar* other : road.spawners) other->restime = 1000.0f;
    DueNow(s);
    Step();
    EXPECT_TRUE(road.pool->caraiActive.empty());
    // A skipped attempt is used up like a successful one: the timer restarts and a new wait is
    // drawn, rather than a retry on every frame until the volume is free.
    EXPECT_EQ(s->timer, 0.0f);
    EXPECT_GE(s->restime, 2.0f);
    EXPECT_LE(s->restime, 5.0f);
    // Time for at least three further attempts, all of which must be skipped while the parked
    // object stays.
    Seconds(20.0f);
    EXPECT_TRUE(road.pool->caraiActive.empty());

    parked->SetActive(false);   // leaving ends its contact: the spawner is free again
    Step();
    EXPECT_TRUE(s->can);
    EXPECT_TRUE(s->aiList.empty());
    // 260 steps are 5.2 s, just over the longest wait, so the very next attempt has to succeed.
    EXPECT_TRUE(stepper.RunUntil([&] { return !road.pool->caraiActive.empty(); }, 260));
}

TEST_F(TrafficTest, OnlyTrafficOccupiesASpawner) {
    TestRoad road = BuildRoad();
    SpawnCar* s = road.spawners[0];
    // Same body and box as the parked "AI" object in the previous test; only the tag differs, so
    // the tag alone decides.
    Thing("Player", s->transform()->position());
    Thing("Wall", s->transform()->position() + Vector3(0, 0, 3));
    Step();
    EXPECT_TRUE(s->can);
    EXPECT_TRUE(s->aiList.empty());
}

TEST_F(TrafficTest, ASpawnerNeverPlacesACarOnTopOfAnother) {
    TestRoad road = BuildRoad();
    road.pool->Init(templates, 12);
    SpawnCar* s = road.spawners[3];
    for (SpawnCar* other : road.spawners) other->restime = 1000.0f;
    DueNow(s);
    road.anchor->enabled(true);
    Step();
    ASSERT_EQ(road.pool->caraiActive.size(), 1u);
    CarAI* first = road.pool->caraiActive.front();
    // The car was placed during the last step, and the volume needs another one to notice it.
    Step();
    EXPECT_FALSE(s->can);   // the new car is inside the volume
    // The first attempt drew a new wait, so the timer has to be made due again to force a second
    // attempt while the car is still inside.
    DueNow(s);
    Step();
    EXPECT_EQ(road.pool->caraiActive.size(), 1u);

    // A car returned to the pool is switched off without driving out, and its contact must still
    // end, or the lane would stay blocked for good.
    road.pool->HideAICar(first->gameObject());   // taken away while inside
    Step();
    EXPECT_TRUE(s->can);
    EXPECT_TRUE(s->aiList.empty());
}

TEST_F(TrafficTest, AnEmptyPoolLosesTheAttemptQuietlyForTheRoad) {
    TestRoad road = BuildRoad();
    road.pool->Init({templates[0]}, 12);   // two cars only
    road.anchor->enabled(true);
    LogCapture log;
    Seconds(40.0f);
    EXPECT_EQ(road.pool->caraiActive.size(), 2u);
    // Here the cap of 12 is never reached, so the spawners do ask the empty pool. That is logged,
    // and the two cars already out stay on the road.
    EXPECT_TRUE(log.Contains("PoolW: no traffic car is waiting"));
}

// --- a whole stretch of road --------------------------------------------------------

TEST_F(TrafficTest, TrafficCyclesThroughThePoolUnderTheCap) {
    Mode(ModeType::One);
    TestRoad road = BuildRoad();
    road.pool->Init(templates, 12);
    GameObject* player = Thing("Player", {lanes[2], 0.0f, 0.0f});
    road.anchor->play = player;
    road.anchor->enabled(true);

    // The run controller's part: the player drives at 30 m/s and the anchor follows its z.
    size_t most = 0;
    int returned = 0;
    size_t lastWaiting = road.pool->caraiNoActive.size();
    LogCapture log;
    // 6000 steps of 0.02 s are 120 s; at 0.6 m a step the player covers 3600 m.
    for (int frame = 0; frame < 50 * 120; ++frame) {
        Vector3 p = player->transform()->position();
        p.z += 30.0f * 0.02f;
        player->transform()->position(p);
        road.anchor->transform()->position({0.0f, 0.0f, p.z});
        Step();
        most = std::max(most, road.pool->caraiActive.size());
        // Counts steps in which the waiting list grew, not cars: two returns in one step count
        // once, and a return matched by a new car in the same step not at all. The true number can
        // only be higher.
        if (road.pool->caraiNoActive.size() > lastWaiting) ++returned;
        lastWaiting = road.pool->caraiNoActive.size();
        // A car is either on the road or waiting, never both and never lost, and this holds after
        // each step, not just at the end.
        ASSERT_EQ(road.pool->caraiActive.size() + road.pool->caraiNoActive.size(), 12u);
    }
    EXPECT_LE(most, 12u);
    EXPECT_GE(most, 8u);
    EXPECT_GT(returned, 20);   // cars fell behind and came back to the pool
    // Pool and cap are both 12, so the pool runs dry exactly when the cap is reached; a message
    // would mean the cap was not checked first.
    EXPECT_FALSE(log.Contains("PoolW"));
    for (const Ref<CarAI>& car : road.pool->caraiActive) EXPECT_TRUE(car->gameObject()->activeSelf());
    // The ring kept up: the player is still on a road segment, 3.6 km on.
    const float z = player->transform()->position().z;
    // The range includes a segment's start but not its end, so a player exactly on a joint belongs
    // to the segment ahead.
    EXPECT_TRUE(std::any_of(road.segments.begin(), road.segments.end(), [z](GameObject* seg) {
        const float start = seg->transform()->position().z;
        return seg->activeSelf() && start <= z && z < start + TestRoadLayout{}.segmentLength;
    }));
}

// --- the trigger behind the player --------------------------------------------------

TEST_F(TrafficTest, TheTriggerBehindThePlayerRecyclesTrafficAndPickups) {
    TestRoad road = BuildRoad();
    road.pool->Init(templates, 12);
    const Vector3 at = road.hide->transform()->position();
    CarAI* car = road.pool->GetAICar();
    // Car, pickup and wall share the trigger's z in separate lanes, so one step brings all three
    // into contact. The car must go back to the pool, the pickup is just switched off, and the
    // wall is left alone.
    car->BeforeGetObject(Way::Two, {lanes[1], 0.0f, at.z}, Quaternion::identity());
    GameObject* pickup = Thing("AddTime", {lanes[2], 0.0f, at.z}, true);
    GameObject* wall = Thing("Wall", {lanes[3], 0.0f, at.z});
    Step();
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_TRUE(road.pool->caraiActive.empty());
    EXPECT_EQ(road.pool->caraiNoActive.size(), 12u);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_TRUE(wall->activeSelf());
}

// --- time pickups -------------------------------------------------------------------

class TimePickupTest : public TrafficTest {
protected:
    // A pickup takes y and z from here, and only its x from a lane.
    static constexpr Vector3 kSpawnerAt{0.0f, 0.5f, 120.0f};

    SpawnTime* Build(ModeType mode) {
        Mode(mode);
        BuildRoad();
        Engine::Get().BeginBuild();
        GameObject* go = GameObject::Create("SpawnTime");
        go->transform()->position(kSpawnerAt);
        auto* st = go->AddComponent<SpawnTime>();
        st->enabled(false);   // as the scene has it
        st->addTime = Template{"AddTime", [] { return Thing("AddTime", {}, true); }};
        // The spawner is switched off and has its template before this call. In a Timer run it
        // must be on by the time Build returns, with no step in between.
        Engine::Get().EndBuild();
        return st;
    }
};

TEST_F(TimePickupTest, OnlyTimerRunsSwitchThePickupSpawnerOn) {
    struct Case {
        ModeType mode;
        bool on;
    } cases[] = {{ModeType::One, false}, {ModeType::Two, false}, {ModeType::Timer, true}, {ModeType::No, false}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        SpawnTime* st = Build(c.mode);
        EXPECT_EQ(st->enabled(), c.on) << ToString(c.mode);
        // Longer than the 5 s before a first placement, so a spawner that wrongly ran would have
        // shown itself.
        Seconds(7.0f);
        EXPECT_EQ(static_cast<bool>(st->go), c.on) << ToString(c.mode);
    }
}

TEST_F(TimePickupTest, OnePickupPlacedInALaneAtLeast5SecondsApart) {
    SpawnTime* st = Build(ModeType::Timer);
    Step();
    // The pickup is made once, hidden, and this same object is shown again for each placement.
    ASSERT_TRUE(st->go);
    GameObject* pickup = st->go;
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_EQ(st->roadWay, lanes);

    Seconds(4.9f);
    EXPECT_FALSE(pickup->activeSelf());
    // 4.92 s have passed by now, and ten more steps reach 5.12 s, so the first placement must fall
    // in between.
    ASSERT_TRUE(stepper.RunUntil([&] { return pickup->activeSelf(); }, 10));
    const Vector3 p = pickup->transform()->position();
    EXPECT_NE(std::find(lanes.begin(), lanes.end(), p.x), lanes.end());
    EXPECT_EQ(p.y, kSpawnerAt.y);
    EXPECT_EQ(p.z, kSpawnerAt.z);

    // Collected or not, it stays where it is until something hides it.
    Seconds(10.0f);
    EXPECT_TRUE(pickup->activeSelf());
    EXPECT_EQ(pickup->transform()->position(), p);

    // The 5 s count from the last placement, not from the hiding. Hidden at 7 s, the pickup is due
    // at once, for a gap of about 7 s; hidden at 2 s, it waits 3 s more, for a gap of about 5 s.
    struct Case {
        const char* name;
        float hiddenAfter;   // s after its placement
        float placedAfter;   // s after its placement, at the earliest
    } cases[] = {{"hidden late", 7.0f, 7.0f}, {"hidden early", 2.0f, 5.0f}};
    std::set<float> xs{p.x};
    for (const Case& c : cases) {
        pickup->SetActive(false);
        // Starts each case from a fresh placement, whose frame number is the zero point for the
        // gap.
        ASSERT_TRUE(stepper.RunUntil([&] { return pickup->activeSelf(); }, 300));
        const int64_t placed = stepper.frames();
        Seconds(c.hiddenAfter);
        pickup->SetActive(false);
        ASSERT_TRUE(stepper.RunUntil([&] { return pickup->activeSelf(); }, 500)) << c.name;
        const float gap = 0.02f * static_cast<float>(stepper.frames() - placed);
        EXPECT_GT(gap, c.placedAfter - 0.001f) << c.name;
        // Allows two frames of delay: at most 7.05 s for the first case and 5.05 s for the second.
        EXPECT_LE(gap, std::max(c.placedAfter, 5.0f) + 0.05f) << c.name;
    }
    for (int i = 0; i < 40; ++i) {
        pickup->SetActive(false);
        ASSERT_TRUE(stepper.RunUntil([&] { return pickup->activeSelf(); }, 400));
        xs.insert(pickup->transform()->position().x);
    }
    EXPECT_EQ(xs.size(), 4u);   // every lane gets its turn
}
