// Contacts with traffic: which ones end the run, and what the crash and the continue do.
#include <limits>

#include "platform/core/Time.h"
#include "tests/run/RunFixture.h"

// Sets up a running game with a player car at a chosen speed and checks what a contact with
// traffic leads to. Some tests go through a real collision with Touch; others set gameMgr->over
// and call CarCollisionOver directly, when the figures matter and not the contact. The results are
// read from the recorded game-over screens, the car's body and the player's stored scores. A
// continue takes two calls in order: GetLife, then FinishCountdown, after which the car is
// restored and the next crash can be tested.
class Crash : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        car = SpawnCar();
        gc = StartRun(car);
        // Keeps the limit clear of the fastest speed used here, 50 m/s or 180 km/h.
        car->MaxSpeed = 200.0f;
        Destroy(input->gameObject());   // the car keeps the speed the test gives it
        Steps(1);
    }
    // A traffic car going `aiSpeed`, touching the player's front, while the player goes `speed`.
    GameObject* Touch(float speed, float aiSpeed, Vector3 forward = Vector3::forward()) {
        // The speed is set before the frame in which the boxes meet, since the contact is judged
        // by the speeds at that moment.
        car->speed = speed;
        // Close enough to overlap the player's box whichever way the traffic car faces.
        GameObject* ai = SpawnTrafficCar(car->transform()->position() + Vector3(0, 0, 2.5f), aiSpeed, forward);
        // The contact is handled within this one frame, so a caller can check its outcome as soon
        // as Touch returns.
        Steps(1);
        return ai;
    }
    LineCarControl* car = nullptr;
    std::shared_ptr<GameController> gc;
};

// Two rules can end a run. Closing by more than 10 m/s does: 30 - 20 = 10 passes, 30.01 - 20 does
// not. Meeting a car that faces more than 90 degrees away does so at low speed too: in the 91
// degree row both cars go 8 m/s, so the heading alone decides. Mode No ignores both, even at a
// difference of 40 m/s.
TEST_F(Crash, ContactRules) {
    struct Case {
        const char* name;
        ::ModeType mode;
        float speed, aiSpeed;
        Vector3 aiForward;
        bool crash;
    };
    const Case cases[] = {
        {"closing at exactly 10 m/s", ::ModeType::One, 30.0f, 20.0f, Vector3::forward(), false},
        {"closing at 10.01 m/s", ::ModeType::One, 30.01f, 20.0f, Vector3::forward(), true},
        {"oncoming, slow", ::ModeType::Two, 8.0f, 9.0f, Vector3::back(), true},
        {"oncoming at 91 degrees", ::ModeType::One, 8.0f, 8.0f, Vector3(1, 0, -0.0175f), true},
        {"mode No, fast", ::ModeType::No, 50.0f, 10.0f, Vector3::forward(), false},
        {"mode No, oncoming", ::ModeType::No, 20.0f, 10.0f, Vector3::back(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMode(c.mode);
        // Clears what the previous case left, so the flag and the count of shown screens belong to
        // this case alone.
        gameMgr->over = false;
        over.shown.clear();
        GameObject* ai = Touch(c.speed, c.aiSpeed, c.aiForward);
        EXPECT_EQ(gameMgr->over, c.crash);
        EXPECT_EQ(over.shown.size(), c.crash ? 1u : 0u);
        EXPECT_EQ(car->rigi->isKinematic(), c.crash);
        EXPECT_EQ(car->collider->isTrigger(), c.crash);
        if (c.crash) {
            // An ASSERT, because back() on an empty vector is undefined behaviour.
            ASSERT_FALSE(returnedToPool.empty());
            EXPECT_EQ(returnedToPool.back(), ai);
            // The continue makes the body solid again. Without it the next case would start with a
            // kinematic trigger, and the two checks above would fail in the rows that expect no
            // crash.
            gc->GetLife();
            pause.FinishCountdown();
        }
        Destroy(ai);
        Steps(2);
    }
}

TEST_F(Crash, GentleTouchOfACarInTheFrontZoneCostsFifteen) {
    car->speed = 30.0f;
    GameObject* ai = SpawnTrafficCar(car->transform()->position() + Vector3(0, 0, 4.0f), 25.0f);
    // Puts the car into the front zone's list by hand. That entry is what sets this contact apart
    // from the next test, which has the same 30 and 25 m/s but keeps its speed.
    car->tsf->cars.push_back(ai);
    Steps(1);
    EXPECT_FALSE(gameMgr->over);
    EXPECT_FLOAT_EQ(car->speed, 15.0f);
}

TEST_F(Crash, GentleTouchOutsideTheFrontZoneKeepsTheSpeed) {
    Touch(30.0f, 25.0f);
    EXPECT_FALSE(gameMgr->over);
    EXPECT_FLOAT_EQ(car->speed, 30.0f);
}

// The bike stands 20 units to the side, away from the fixture's own car, and is made the
// controller's car so that the crash acts on it. It closes at 20 m/s, which ends the run, yet its
// body stays solid, unlike the car's in ContactRules.
TEST_F(Crash, MotorbikeStaysSolidAfterACrash) {
    LineCarControl* bike = SpawnCar(TestCarParts{.moto = true}, Vector3(20, 0, 0));
    gc->lineCarControl = bike;
    bike->speed = 30.0f;
    SpawnTrafficCar(Vector3(20, 0, 3.0f), 10.0f);
    Steps(1);
    EXPECT_TRUE(gameMgr->over);
    EXPECT_FALSE(bike->rigi->isKinematic());
    EXPECT_FALSE(bike->collider->isTrigger());
}

// The added 0.9 shows that the fraction is dropped and not rounded: 1000.9 is stored as 1000. The
// modes use rising scores, so a figure in the wrong slot would be noticed. Mode No comes last with
// a far higher score and must leave the three slots as they were.
TEST_F(Crash, BestScoreGoesToTheModesSlot) {
    struct Case {
        ::ModeType mode;
        int32_t (PlayerManager::*slot)() const;
    };
    int32_t score = 1000;
    for (Case c : {Case{::ModeType::One, &PlayerManager::Score0}, Case{::ModeType::Two, &PlayerManager::Score1},
                   Case{::ModeType::Timer, &PlayerManager::Score2}}) {
        SCOPED_TRACE(ToString(c.mode));
        SetMode(c.mode);
        gc->score = static_cast<float>(score) + 0.9f;
        gameMgr->over = true;
        gc->CarCollisionOver(nullptr);
        // The getter is called through a pointer to member, which needs the plain pointer from
        // get().
        EXPECT_EQ((playerManager.get()->*c.slot)(), score);
        gc->GetLife();
        pause.FinishCountdown();
        score += 1000;
    }
    SetMode(::ModeType::No);
    gc->score = 99999;
    gc->CarCollisionOver(nullptr);
    EXPECT_EQ(playerManager->Score0(), 1000);
    EXPECT_EQ(playerManager->Score1(), 2000);
    EXPECT_EQ(playerManager->Score2(), 3000);
}

TEST_F(Crash, RecordCarriesTheRunsFigures) {
    gc->score = 12345.7f;
    gc->distance = 3.456f;
    gc->miss = 7;
    gc->highSpeedAll = 12.9f;
    gc->onErrorRoadAllTime = 0.0f;
    Touch(40.0f, 10.0f);
    ASSERT_EQ(over.shown.size(), 1u);
    const OverRecord& r = over.shown[0];
    EXPECT_EQ(r.modeType, ::ModeType::One);
    EXPECT_EQ(r.score, 12345);
    // Compared with the controller's own figure and not with 3.456, as the frame inside Touch may
    // still add to the distance.
    EXPECT_FLOAT_EQ(r.distance, gc->distance);
    EXPECT_EQ(r.miss, 7);
    EXPECT_FLOAT_EQ(r.highSpeedTime, 12.9f);
    EXPECT_FALSE(car->leftSkid->enabled());
    EXPECT_FALSE(car->rightSkid->enabled());
    EXPECT_TRUE(car->enabled());
}

TEST_F(Crash, FiguresStandStillFromTheCrashUntilAContinue) {
    SetMode(::ModeType::Two);
    // Position, fuel and speed are chosen so that each counter would have a reason to move if
    // counting went on after the crash.
    car->transform()->position(car->transform()->position() + Vector3(-3.0f, 0, 0));   // wrong side
    car->Fuel = 1.0f;
    gc->full = 3.0f;
    Touch(40.0f, 10.0f);   // 144 km/h: every band and the wrong-way count would go on
    ASSERT_TRUE(gameMgr->over);
    ASSERT_EQ(over.shown.size(), 1u);
    // A copy, so the figures from the moment of the crash stay at hand for the checks after the
    // slide and after the continue.
    const OverRecord record = over.shown[0];
    const float fuel = car->Fuel;
    // The speed is given back after the crash. With a car at rest the figures would stand still
    // anyway and the test would prove nothing.
    car->speed = 40.0f;
    car->CurrentSpeed = 144.0f;
    Steps(100);   // the slide before the game-over screen
    EXPECT_GT(car->overZ, 1.0f);
    EXPECT_EQ(static_cast<int32_t>(gc->score), record.score);
    EXPECT_EQ(gc->distance, record.distance);
    EXPECT_EQ(gc->highSpeedAll, record.highSpeedTime);
    EXPECT_EQ(gc->onErrorRoadAllTime, record.errorRoadTime);
    EXPECT_EQ(car->Fuel, fuel);
    EXPECT_EQ(playerManager->Score1(), record.score);

    gc->GetLife();
    pause.FinishCountdown();
    car->speed = 40.0f;
    Steps(10);
    EXPECT_GT(gc->score, static_cast<float>(record.score));   // a continue carries on counting
    EXPECT_GT(gc->distance, record.distance);
}

// A score past the int32 range (a very long run) is recorded and kept as the largest
// figure, never wrapped to a negative one.
TEST_F(Crash, AScoreBeyondTheIntRangeSaturates) {
    // Lies above the int32 maximum of 2147483647. Converting such a float directly to int32_t is
    // undefined in C++, so the value has to be limited before the cast.
    gc->score = 3.0e9f;
    Touch(40.0f, 10.0f);
    ASSERT_EQ(over.shown.size(), 1u);
    EXPECT_EQ(over.shown[0].score, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(playerManager->Score0(), std::numeric_limits<int32_t>::max());
}

// The first crash has no earlier run to pair with, so it offers nothing, but it leaves its length
// in lastGameTime. The second short run then offers car 3, which goes before car 7. Once car 3 is
// unlocked, the offer moves on to car 7 if that one is still locked.
TEST_F(Crash, TwoShortRunsInARowOfferACarAndTheFirstCrashNever) {
    // The shipped catalogue has more than seven cars and cars 3 and 7 start locked.
    ASSERT_GE(carManager->cars.size(), 8u);
    gc->starTime = Time::time();
    Steps(10);
    gameMgr->over = true;
    gc->CarCollisionOver(nullptr);
    EXPECT_FALSE(over.shown.back().showCar3);
    EXPECT_GT(gameMgr->lastGameTime, 0.0f);

    // The continue also sets starTime anew, so the second run is timed from here and lasts ten
    // frames, 0.2 s.
    gc->GetLife();
    pause.FinishCountdown();
    Steps(10);
    gameMgr->over = true;
    gc->CarCollisionOver(nullptr);
    EXPECT_TRUE(over.shown.back().showCar3);
    EXPECT_FALSE(over.shown.back().showCar7);

    carManager->cars[3].Locked(false);
    gc->GetLife();
    pause.FinishCountdown();
    gameMgr->over = true;
    gc->CarCollisionOver(nullptr);
    EXPECT_FALSE(over.shown.back().showCar3);
    EXPECT_EQ(over.shown.back().showCar7, carManager->cars[7].Locked());
}

// Three runs that qualify are needed before the rating shows, and the first two must not show it.
// Once RateShowed is stored, a further qualifying run does not offer it again.
TEST_F(Crash, RatingIsOfferedAtTheThirdQualifyingRun) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        gc->score = 2000;   // qualifies by its score
        gameMgr->over = true;
        gc->CarCollisionOver(nullptr);
        EXPECT_EQ(over.shown.back().showRate, run == 3);
        gc->GetLife();
        pause.FinishCountdown();
    }
    playerManager->RateShowed(true);
    gameMgr->over = true;
    gc->CarCollisionOver(nullptr);
    EXPECT_FALSE(over.shown.back().showRate);
}

// The gear, the ts[0] object and the front-zone list are put out of their starting state on
// purpose, so the checks after the countdown show that the continue resets them.
TEST_F(Crash, ContinueRestoresTheCarAndKeepsTheFigures) {
    gc->score = 500;
    gc->miss = 3;
    car->m_GearNum = 4;
    car->ts[0]->go->SetActive(true);
    GameObject* ai = Touch(40.0f, 10.0f);
    car->tsf->cars.push_back(ai);
    ASSERT_TRUE(gameMgr->over);
    Steps(10);
    EXPECT_GT(car->overZ, 0.0f);

    gc->GetLife();
    EXPECT_EQ(over.hiddenForContinue, 1);
    // Between GetLife and the end of the countdown the run must not be going: if `start` is set, a
    // countdown has to be pending.
    EXPECT_FALSE(gc->start && pause.countdown == nullptr);
    pause.FinishCountdown();
    EXPECT_FALSE(gameMgr->over);
    EXPECT_FALSE(car->enabled());
    EXPECT_FALSE(car->rigi->isKinematic());
    EXPECT_FALSE(car->collider->isTrigger());
    EXPECT_EQ(car->Body->localPosition(), Vector3::zero());
    EXPECT_FALSE(car->ts[0]->go->activeSelf());
    EXPECT_TRUE(car->tsf->cars.empty());
    EXPECT_TRUE(car->leftSkid->enabled());
    EXPECT_EQ(car->m_GearNum, 1);
    EXPECT_EQ(hud.gearText, "1");
    EXPECT_EQ(hud.infoPanelShows, 1);
    EXPECT_FLOAT_EQ(gc->starTime, Time::time());
    // A lower bound, because the frame of the crash may still have added to the 500.
    EXPECT_GE(gc->score, 500.0f);
    EXPECT_EQ(gc->miss, 3);
}

TEST_F(Crash, EachCrashSlidesFromTheStart) {
    Touch(40.0f, 10.0f);
    Steps(25);
    const float firstSlide = car->overZ;
    // The slide covers 20 units a second, so 25 frames, 0.5 s, give about 10.
    EXPECT_NEAR(firstSlide, 20.0f * 0.5f, 0.5f);
    EXPECT_LT(car->simpleColorCorrection->saturation(), 0.1f);
    gc->GetLife();
    pause.FinishCountdown();
    Steps(60);   // the first traffic car is gone: it went back to the pool

    Touch(40.0f, 10.0f);
    // One frame of a new slide is about 20 * 0.02 = 0.4. Had the first slide not been reset, the
    // value would be above 10 and the colour still almost gone.
    EXPECT_LT(car->overZ, 1.0f);
    EXPECT_GT(car->simpleColorCorrection->saturation(), 0.85f);   // one frame into a fresh fade
}
