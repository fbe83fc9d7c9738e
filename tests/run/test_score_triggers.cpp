// The triggers around the player car: close passes through the overtake trigger, the
// near-miss sparks on the side and the front contact zone.
#include <string>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "tests/run/TriggerFixture.h"

namespace {
constexpr float kLane = 3.5f;   // the next lane's x, either side of the player
}

// Each test here spawns traffic a set distance ahead, drives past it and then reads two results:
// the pass counter gc->miss and the HUD's list of side flags and point labels.
class OverTakeTrigger : public TriggerTest {
protected:
    void SetUp() override {
        TriggerTest::SetUp();
        Begin();
    }
    // A still traffic car `ahead` metres in front of the player, at x.
    GameObject* Ahead(float x, float ahead, Vector3 forward = Vector3::forward()) {
        return SpawnTrafficCar(Vector3(x, 0, car->transform()->position().z + ahead), 0.0f, forward);
    }
    // Drives on until the traffic car is well behind.
    void DriveBy(const GameObject* ai) {
        // The ASSERT leaves only this helper, so a drive that runs out of its 500 steps marks the
        // test failed but the caller still runs on to its own checks.
        ASSERT_TRUE(driver50.RunUntil(
            [&] { return car->transform()->position().z - ai->transform()->position().z > 15.0f; }, 500));
    }
    // Keeps the order of the passes and drops the side flag, which is checked separately.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& [right, points] : timeHud.overTakeScores) out.push_back(points);
        return out;
    }
};

TEST_F(OverTakeTrigger, ACarLeavingTheTriggerIsAPass) {
    struct Case {
        const char* name;
        ::ModeType mode;
        float kmh;
        float x;
        Vector3 aiForward;
        float aiSpeed;   // m/s along the road, its own motion
        bool runOver;
        bool counts;
    };
    // The last two rows repeat the first with one field changed, 99 km/h or a finished run, so a
    // missing pass can be put down to that field alone.
    const Case cases[] = {
        {"overtaken on the right", ::ModeType::One, 120.0f, kLane, Vector3::forward(), 10.0f, false, true},
        {"overtaken on the left", ::ModeType::One, 120.0f, -kLane, Vector3::forward(), 10.0f, false, true},
        {"oncoming car", ::ModeType::Two, 120.0f, -kLane, Vector3::back(), -20.0f, false, true},
        {"below 100 km/h", ::ModeType::One, 99.0f, kLane, Vector3::forward(), 10.0f, false, false},
        {"after the run is over", ::ModeType::One, 120.0f, kLane, Vector3::forward(), 10.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMode(c.mode);
        // The chain state outlives a case. Without this reset a pass soon after the previous one
        // would be labelled "300" rather than "200".
        gc->overtake = false;
        gc->overtakeComboCount = 1;
        gameMgr->over = c.runOver;
        timeHud.overTakeScores.clear();
        // The counter keeps growing through the cases, so each one compares the difference and not
        // the total.
        const int32_t missBefore = gc->miss;
        Cruise(c.kmh);
        GameObject* ai = Ahead(c.x, 20.0f, c.aiForward);
        Rigidbody* body = ai->GetComponent<Rigidbody>();
        // The car is spawned still. With the body no longer kinematic, the velocity set next
        // carries it along: forward at 10 m/s, or towards the player at 20 m/s in the oncoming
        // row.
        body->isKinematic(false);
        body->velocity(Vector3(0, 0, c.aiSpeed));
        DriveBy(ai);
        EXPECT_EQ(gc->miss - missBefore, c.counts ? 1 : 0);
        // This has to stop the test on a mismatch, because entry 0 is read below and an empty list
        // has none.
        ASSERT_EQ(timeHud.overTakeScores.size(), c.counts ? 1u : 0u);
        if (c.counts) {
            // The flag is true for a car on the right: x = 3.5 gives true and x = -3.5 gives
            // false.
            EXPECT_EQ(timeHud.overTakeScores[0].first, c.x > 0.0f);
            EXPECT_EQ(timeHud.overTakeScores[0].second, "200");
        }
    }
}

// Two cars are needed: one straight ahead to end the run, and one in the next lane that is left
// behind only after the run has ended.
TEST_F(OverTakeTrigger, NoPassCountsFromTheCrashUntilTheContinue) {
    Cruise(120.0f);
    GameObject* alongside = Ahead(kLane, 4.0f);   // in the trigger when the crash comes
    GameObject* hit = Ahead(0.0f, 8.0f);
    Steps(100);   // the crash, then the slide carries the car past the other one
    ASSERT_TRUE(gameMgr->over);
    // Only the car straight ahead was struck; the one alongside is still on the road to be passed.
    ASSERT_EQ(returnedToPool, std::vector<GameObject*>{hit});
    // Asks for more than 3.2 m between the two positions. Without it, a count of zero could just
    // mean that the player had not got past yet.
    ASSERT_GT(car->transform()->position().z - 1.0f, alongside->transform()->position().z + 2.2f);
    EXPECT_EQ(gc->miss, 0);
    EXPECT_TRUE(timeHud.overTakeScores.empty());

    gc->GetLife();
    pause.FinishCountdown();
    Cruise(120.0f);
    // A new car on the other side shows that counting resumes. The total of 1 also shows that the
    // earlier slide past was not added late.
    DriveBy(Ahead(-kLane, 20.0f));
    EXPECT_EQ(gc->miss, 1);
}

TEST_F(OverTakeTrigger, PassesChainIntoCombosWhileTheyComeWithinThreeSeconds) {
    struct Case {
        const char* name;
        // m between the cars; at 120 km/h from the cockpit view (camera point 0) the car
        // covers 1.3 × 33.3 = 43.3 m a second
        float spacing;
        int cars;
        std::vector<std::string> labels;
    };
    // At 43.3 m a second, cars 10 m apart are passed about 0.23 s apart and the label climbs by
    // 100 each time. At 150 m the gap is about 3.46 s, over the three seconds, so the second pass
    // is back at "200".
    const Case cases[] = {
        {"five in a row", 10.0f, 5, {"200", "300", "400", "500", "600"}},
        {"the window lapses between them", 150.0f, 2, {"200", "200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gc->overtake = false;
        gc->overtakeComboCount = 1;
        timeHud.overTakeScores.clear();
        Cruise(120.0f);
        GameObject* last = nullptr;
        for (int i = 0; i < c.cars; ++i)
            last = Ahead(i % 2 == 0 ? kLane : -kLane, 20.0f + c.spacing * static_cast<float>(i));
        // Waiting for the farthest car is enough, since the others stand nearer and are behind by
        // then.
        DriveBy(last);
        EXPECT_EQ(Labels(), c.labels);
        for (size_t i = 0; i < timeHud.overTakeScores.size(); ++i)
            EXPECT_EQ(timeHud.overTakeScores[i].first, i % 2 == 0) << "pass " << i;
        // Well past the window, so the next case starts a fresh chain.
        Steps(200);
    }
}

class SideStar : public TriggerTest {
protected:
    void SetUp() override {
        TriggerTest::SetUp();
        Begin();
        Hold();
        star = MountSideStar(car);
    }
    TriggerStar* star = nullptr;
};

TEST_F(SideStar, SparkShowsWhileTrafficABarrierOrThePoliceIsAlongside) {
    // The spark object starts out visible, so the check after the first step sees a real change.
    ASSERT_TRUE(star->go->activeSelf());
    Steps(1);
    EXPECT_FALSE(star->go->activeSelf()) << "hidden when the trigger first runs";

    struct Case {
        const char* tag;
        bool sparks;
    };
    // The last two tags are the controls: a box in the same place must leave the spark hidden.
    const Case cases[] = {{"AI", true}, {"Wall", true}, {"Police", true}, {"AddTime", false}, {"Untagged", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject* thing = StillBox(c.tag, Vector3(3.0f, 0, 0));
        Steps(1);
        EXPECT_EQ(star->go->activeSelf(), c.sparks);
        if (c.sparks) {
            EXPECT_EQ(star->go->transform()->position(), star->transform()->position());
        }
        // The box is moved away before it is destroyed, so the spark has to go out because the
        // contact ended and not because the object vanished.
        thing->transform()->position(Vector3(30.0f, 0, 0));
        Steps(1);
        EXPECT_FALSE(star->go->activeSelf());
        Destroy(thing);
        Steps(1);
    }
}

class FrontZone : public TriggerTest {
protected:
    void SetUp() override {
        TriggerTest::SetUp();
        Begin();
        Hold();
        zone = MountFrontZone(car);
        Steps(1);
        // Set after the settling step, so that step cannot alter the speed the tests start from.
        car->speed = 30.0f;
    }
    TriggerStarFont* zone = nullptr;
};

TEST_F(FrontZone, RegistersWithTheCarThreeLevelsUp) {
    EXPECT_EQ(car->tsf.get(), zone);
    EXPECT_EQ(zone->lineCarControl.get(), car);
}

TEST_F(FrontZone, GentleTouchCostsFifteenOnlyForACarThatCameThroughTheZone) {
    struct Case {
        const char* name;
        Vector3 first;   // where the traffic car is one step before it touches
        Vector3 touch;
        float speedAfter;
    };
    // The first car spends a step at z = 6 and then touches at z = 4, so 30 drops to 15. The
    // second moves in from x = 4 to x = 1.8 at z = -1, was not in the zone ahead, and leaves the
    // speed at 30.
    const Case cases[] = {
        {"came in through the zone ahead", Vector3(0, 0, 6.0f), Vector3(0, 0, 4.0f), 15.0f},
        {"brushed from the side", Vector3(4.0f, 0, -1.0f), Vector3(1.8f, 0, -1.0f), 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the car at 15, so the speed is put back for the next.
        car->speed = 30.0f;
        GameObject* ai = SpawnTrafficCar(c.first, 25.0f);
        Steps(1);
        ai->transform()->position(c.touch);
        Steps(1);
        EXPECT_FALSE(gameMgr->over);
        EXPECT_FLOAT_EQ(car->speed, c.speedAfter);
        ai->transform()->position(Vector3(0, 0, 40.0f));
        Steps(1);
        EXPECT_TRUE(zone->cars.empty()) << "a car that left is no longer listed";
        Destroy(ai);
        Steps(1);
    }
}

TEST_F(FrontZone, ContinueHidesTheSparksAndEmptiesTheZone) {
    TriggerStar* star = MountSideStar(car);
    SetMode(::ModeType::Timer);
    StillBox("Wall", Vector3(3.0f, 0, 0));
    SpawnTrafficCar(Vector3(0, 0, 6.0f), 30.0f);
    Steps(1);
    // Both must be present beforehand, or finding them gone after the continue would prove
    // nothing.
    ASSERT_TRUE(star->go->activeSelf());
    ASSERT_EQ(zone->cars.size(), 1u);

    // The clock runs out: the run ends with both still there.
    gc->time = 1;
    // So little is left on the clock that one step ends the run. No crash is involved, so the wall
    // and the traffic car stay in contact with their triggers.
    gc->timer = 0.01f;
    Steps(1);
    ASSERT_TRUE(gameMgr->over);
    // No step follows before the checks, so the continue itself has to hide the spark and empty
    // the list; it cannot rely on the contacts ending.
    gc->GetLife();
    EXPECT_FALSE(star->go->activeSelf());
    EXPECT_TRUE(zone->cars.empty());
}
