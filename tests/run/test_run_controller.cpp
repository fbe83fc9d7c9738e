// The run controller: boost fuel, speed bands, close passes and combos, camera points,
// the Timer clock and the continue.
#include "platform/core/Time.h"
#include "progress/Prefs.h"
#include "tests/run/RunFixture.h"

// The tests put a car into a run, set fields on the car, the input and the controller, advance the
// game by fixed steps of 0.02 s, so 50 steps make a second, and then read the controller and what
// the recording hud, pause and over objects were told. The car must be spawned before StartRun,
// which takes it as the player's. Two fixtures start the run in SetUp, one of them in Timer mode;
// the others leave that to the test, because the start itself or its mode is what they check.
class RunController : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        car = SpawnCar();
        gc = StartRun(car);
        car->MaxSpeed = 200.0f;
        input->throttle = 0.5f;   // hold the speed as set
    }
    // Sets the speed in both units, so that they agree before the first step: 120 km/h goes into
    // speed as 33.3 m/s and into CurrentSpeed as 120.
    void Drive(float kmh, int steps) {
        car->speed = kmh / 3.6f;
        car->CurrentSpeed = kmh;
        Steps(steps);
    }
    LineCarControl* car = nullptr;
    std::shared_ptr<GameController> gc;
};

TEST_F(RunController, BoostBurnsTwoUnitsASecondAndRefillsOnlyWhileReleased) {
    car->Fuel = 5.0f;
    gc->full = 5.0f;
    gc->useFull = true;
    gc->CarFull(true);
    EXPECT_FLOAT_EQ(car->MaxSpeed, 220.0f);
    Steps(50);
    // One second at two units a second: 5 - 2 = 3.
    EXPECT_NEAR(car->Fuel, 3.0f, 1e-3f);
    EXPECT_NEAR(hud.fuel, car->Fuel, 1e-6f);

    gc->useFull = false;
    gc->CarFull(false);
    EXPECT_FLOAT_EQ(car->MaxSpeed, 200.0f);
    // Ten seconds bring back one unit, so the refill runs at 0.1 a second, twenty times slower
    // than the burn.
    Steps(500);
    EXPECT_NEAR(car->Fuel, 4.0f, 1e-3f);
    // Another 40 s would add 4 units and reach 8, so stopping at 5 shows the cap set by full.
    Steps(2000);
    EXPECT_FLOAT_EQ(car->Fuel, 5.0f);   // never beyond the starting amount
}

TEST_F(RunController, RunningDryRemovesTheBoostBonusExactlyOnce) {
    car->Fuel = 0.5f;
    gc->full = 5.0f;
    gc->useFull = true;
    gc->CarFull(true);
    ASSERT_FLOAT_EQ(car->MaxSpeed, 220.0f);
    // A step burns 0.04, so 12 steps use 0.48 and leave 0.02. The 13th takes the tank to about
    // -0.02, which is why the checks below ask for zero or less and not for exactly zero.
    Steps(12);
    EXPECT_GT(car->Fuel, 0.0f);
    EXPECT_TRUE(car->useFull);
    Steps(1);   // 0.26 s: the tank is empty
    EXPECT_LE(car->Fuel, 0.0f);
    EXPECT_FALSE(car->useFull);
    EXPECT_FLOAT_EQ(car->MaxSpeed, 200.0f);
    Steps(25);   // still held: no refill
    EXPECT_LE(car->Fuel, 0.0f);
    gc->useFull = false;
    // The bonus already went when the tank ran dry; taking it off again on release would leave the
    // car below 200.
    gc->CarFull(false);
    EXPECT_FLOAT_EQ(car->MaxSpeed, 200.0f);
}

TEST_F(RunController, BoostWithAnEmptyTankDoesNotEngage) {
    car->Fuel = 0.0f;
    gc->useFull = true;
    gc->CarFull(true);
    EXPECT_FALSE(car->useFull);
    EXPECT_FLOAT_EQ(car->MaxSpeed, 200.0f);
}

TEST_F(RunController, SpeedBandsIncludeTheirLowerBound) {
    struct Case {
        float kmh;
        float pointsPerSecond;
        bool highSpeed;
    };
    // The values sit just under and exactly on the 60 and 100 limits. From 100 on, the rate is 50
    // in place of 30, not 30 and 50 together.
    for (Case c : {Case{59.99f, 0, false}, Case{60.0f, 30, false}, Case{99.99f, 30, false}, Case{100.0f, 50, true}}) {
        SCOPED_TRACE(c.kmh);
        gc->score = 0;
        gc->highSpeedAll = 0;
        car->CurrentSpeed = c.kmh;
        gc->CheckSpeed();   // outside a step: dt is the frame's, so measure per call
        const float dt = Time::deltaTime();
        EXPECT_NEAR(gc->score, c.pointsPerSecond * dt, 1e-6f);
        EXPECT_EQ(hud.highSpeedShown, c.highSpeed);
        EXPECT_NEAR(gc->highSpeedAll, c.highSpeed ? dt : 0.0f, 1e-6f);
    }
}

TEST_F(RunController, HighSpeedStretchResetsBelowTheBand) {
    Drive(120, 50);
    EXPECT_NEAR(gc->highSpeedOnce, 1.0f, 1e-3f);
    EXPECT_NEAR(hud.highSpeed, 1.0f, 1e-3f);
    ASSERT_EQ(pause.tips.size(), 1u);
    EXPECT_EQ(pause.tips[0], TStype::HighSpeed);
    Drive(80, 1);
    EXPECT_FLOAT_EQ(gc->highSpeedOnce, 0.0f);
    EXPECT_FALSE(hud.highSpeedShown);
    Drive(120, 50);
    // The total keeps the first second through the drop to 80 and adds the second one, while
    // highSpeedOnce started again from zero.
    EXPECT_NEAR(gc->highSpeedAll, 2.0f, 1e-3f);
    EXPECT_EQ(pause.tips.size(), 1u);   // the tip shows once
}

TEST_F(RunController, ChainOfFivePassesScores2000) {
    Drive(120, 1);
    const float before = gc->score;
    for (int i = 0; i < 5; ++i) {
        gc->OverTake(i % 2 == 0);
        car->CurrentSpeed = 120;
        Steps(50);   // 1 s: well inside the 3 s window
        // Both speed figures are set again in every round, so a change during the second cannot
        // carry a later pass out of the high-speed band.
        car->speed = 120 / 3.6f;
    }
    // Five seconds in the top band earn 5 * 50 = 250 points besides the passes, so they are taken
    // off before the comparison.
    const float speedPoints = 5 * 50.0f;
    // The combo count starts at 1 and rises before a pass is scored at 100 times the count: 200
    // for the first, 600 for the fifth, 2000 together. This is also why the combo ends at 6 while
    // miss, which counts the passes, ends at 5.
    EXPECT_NEAR(gc->score - before - speedPoints, 200 + 300 + 400 + 500 + 600, 0.5f);
    EXPECT_EQ(hud.combo, 6);
    EXPECT_EQ(gc->miss, 5);
    ASSERT_EQ(hud.overTakeScores.size(), 5u);
    EXPECT_EQ(hud.overTakeScores[0], std::make_pair(true, std::string("200")));
    EXPECT_EQ(hud.overTakeScores[4], std::make_pair(true, std::string("600")));
    EXPECT_EQ(hud.overTakeScores[1].first, false);
    // Each tip is listed once although there were five passes.
    EXPECT_EQ(pause.tips, (std::vector<TStype>{TStype::HighSpeed, TStype::OverTake, TStype::OverTakeCombo}));
}

TEST_F(RunController, ComboBarIsThePointThreeThreeScaleOfTheWindow) {
    Drive(120, 1);
    gc->OverTake(true);
    // Fills recorded so far are dropped, so the first entry belongs to the next step.
    hud.comboFills.clear();
    Steps(1);
    ASSERT_EQ(hud.comboFills.size(), 1u);
    EXPECT_NEAR(hud.comboFills[0], (3.0f - 0.02f) * 0.33f, 1e-5f);   // 3 s would fill 0.99
    // With the step above this makes 151 steps or 3.02 s, just past the 3 s window, so the combo
    // closes and its count falls back to 1.
    Steps(150);
    EXPECT_FALSE(gc->overtake);
    EXPECT_EQ(gc->overtakeComboCount, 1);
    EXPECT_FALSE(hud.overTakeShown);
}

TEST_F(RunController, PassBelowHighSpeedChangesNothing) {
    Drive(99.9f, 1);
    const float score = gc->score;
    gc->OverTake(false);
    EXPECT_EQ(gc->miss, 0);
    EXPECT_FALSE(gc->overtake);
    EXPECT_EQ(gc->overtakeComboCount, 1);
    EXPECT_FLOAT_EQ(gc->score, score);
    EXPECT_TRUE(hud.overTakeScores.empty());
}

TEST_F(RunController, ComboAchievementsAtTheirExactCounts) {
    Drive(120, 1);
    // No steps run between the passes, so the window cannot close. Starting from 1, eight passes
    // bring the count to 9, one short of the first award.
    for (int i = 0; i < 8; ++i) gc->OverTake(true);
    EXPECT_FALSE(Player::on_Fire_Bronze);
    gc->OverTake(true);   // combo count 10
    EXPECT_TRUE(Player::on_Fire_Bronze);
    EXPECT_TRUE(Prefs::GetBool("On Fire - Bronze"));
    EXPECT_EQ(reportedAchievements.size(), 1u);
    // 9 + 21 = 30 passes take the count to 31, which earns two more awards and leaves the third On
    // Fire level unearned.
    for (int i = 0; i < 21; ++i) gc->OverTake(true);   // 30 passes: Undeath; the count passed 30: On Fire
    EXPECT_TRUE(Player::undeath_Bronze);
    EXPECT_TRUE(Player::on_Fire_Bronze2);
    EXPECT_EQ(reportedAchievements.size(), 3u);
    EXPECT_FALSE(Player::on_Fire_Bronze3);
}

TEST_F(RunController, CameraButtonCyclesThePoints) {
    struct Case {
        int32_t from;
        int32_t to;
    };
    // Points 0 and 1 alternate, while 2 leads to 3 and 3 back to 0, so no press leads to point 2.
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 3}, Case{3, 0}}) {
        SCOPED_TRACE(c.from);
        gc->currentCameraParentIndex = c.from;
        gc->SetCameraParent();
        EXPECT_EQ(gc->currentCameraParentIndex, c.to);
        EXPECT_EQ(gc->tran.get(), gc->cameraParent[static_cast<size_t>(c.to)].get());
    }
}

TEST_F(RunController, CameraContainerGlidesToTheChosenMount) {
    gc->SetCameraParent();   // 0 → 1
    Steps(1);
    EXPECT_EQ(car->cameraContnier->parent(), car->cameraFollow2.get());
    // The new parent is in place after one step, but the container moves there gradually; two more
    // seconds are enough to settle it within a millimetre.
    Steps(100);
    EXPECT_NEAR(car->cameraContnier->position().z, car->cameraFollow2->position().z, 1e-3f);
    EXPECT_NEAR(car->carCamera->fieldOfView(), 60.0f, 0.1f);
}

TEST_F(RunController, BodyConfigurationFollowsTheCameraPoint) {
    struct Case {
        int32_t point;
        int32_t y, x;
        float z, cameraMaxZ;
    };
    for (Case c : {Case{0, 3, 0, 1.5f, -0.05f}, Case{1, 4, 2, 2.0f, -0.5f}, Case{2, 5, 2, 4.0f, -0.5f},
                   Case{3, 5, 2, 4.0f, -0.5f}}) {
        SCOPED_TRACE(c.point);
        car->SetCarConfig(c.point);
        EXPECT_EQ(car->bodyRotationY, c.y);
        EXPECT_EQ(car->bodyRotationX, c.x);
        EXPECT_FLOAT_EQ(car->bodyRotationZ, c.z);
        EXPECT_FLOAT_EQ(car->cameraMaxZ, c.cameraMaxZ);
    }
}

// Nothing is started in SetUp, because these tests check what happens while a run is being set up.
class RunSetUp : public RunTest {};

TEST_F(RunSetUp, StoredCameraPointAppliesToCarsButNotToMotorbikes) {
    struct Case {
        bool moto;
        int32_t stored;
        int32_t expected;
    };
    for (Case c : {Case{false, 0, 0}, Case{false, 1, 1}, Case{false, 3, 3}, Case{true, 1, 0}, Case{true, 3, 0}}) {
        SCOPED_TRACE(std::string(c.moto ? "motorbike" : "car") + " at stored point " + std::to_string(c.stored));
        // The point has to be stored before the run starts, since that is when the controller
        // chooses its first mount.
        setManager->CameraType(c.stored);
        LineCarControl* car = SpawnCar(TestCarParts{.moto = c.moto});
        auto gc = StartRun(car);
        EXPECT_EQ(gc->currentCameraParentIndex, c.expected);
        EXPECT_EQ(gc->tran.get(), gc->cameraParent[static_cast<size_t>(c.expected)].get());
        ASSERT_TRUE(car->startCameraAni);
        auto* fly = dynamic_cast<TestStartCamera*>(car->startCameraAni.get());
        // The whole list is compared, so the fly-in must have started exactly once, with the point
        // the controller chose.
        EXPECT_EQ(fly->started, std::vector<int32_t>{c.expected});
    }
}

TEST_F(RunSetUp, InitPlayerTakesTheCurrentCarAndWiresTheRun) {
    LineCarControl* car = SpawnCar();
    auto gc = StartRun(car);
    const Car* current = carManager->currentCar;
    EXPECT_FLOAT_EQ(car->MaxSpeed, current->CurrentMaxSpeed());
    EXPECT_FLOAT_EQ(car->Acc, current->CurrentAcc());
    EXPECT_FLOAT_EQ(car->acc, car->Acc);
    EXPECT_FLOAT_EQ(gc->full, current->CurrentFuel());
    EXPECT_EQ(setManager->mirrorList.size(), 1u);
    EXPECT_EQ(pause.defControllers, 1);
    EXPECT_EQ(hud.timeBoxCalls, 1);
    EXPECT_FALSE(hud.timeBoxShown);
    EXPECT_EQ(input->lineCarControl.get(), car);
    EXPECT_FALSE(car->rigi->isKinematic());
}

TEST_F(RunSetUp, StartGameRunsTheCountdownThenStarts) {
    LineCarControl* car = SpawnCar();
    SetMode(::ModeType::One);
    // The controller is put together by hand so that the test can stop between InitPlayer and the
    // countdown and look at start in each stage.
    auto gc = std::make_shared<GameController>();
    gameMgr->GameController = gc;
    gc->lineCarControl = car;
    gc->InitPlayer();
    EXPECT_FALSE(gc->start);
    gc->StartGame();   // the fly-in has ended
    EXPECT_EQ(pause.pauses, 1);
    EXPECT_FALSE(gc->start);
    // Time moves on between StartGame and the end of the countdown, so the check on starTime shows
    // that it is taken when the countdown ends.
    Steps(10);
    pause.FinishCountdown();
    EXPECT_TRUE(gc->start);
    EXPECT_FLOAT_EQ(gc->starTime, Time::time());
    EXPECT_EQ(pause.resumes, 1);
}

TEST_F(RunSetUp, CarWithoutFlyInStartsTheCountdownAtOnce) {
    LineCarControl* car = SpawnCar(TestCarParts{.startCamera = false});
    auto gc = std::make_shared<GameController>();
    gameMgr->GameController = gc;
    gc->lineCarControl = car;
    gc->InitPlayer();
    // With no fly-in whose end could call StartGame, InitPlayer has to set the countdown going
    // itself; otherwise the run would never begin.
    EXPECT_TRUE(static_cast<bool>(pause.countdown));
}

class TimerMode : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        car = SpawnCar();
        gc = StartRun(car, ::ModeType::Timer);
        input->throttle = 0.5f;
    }
    LineCarControl* car = nullptr;
    std::shared_ptr<GameController> gc;
};

TEST_F(TimerMode, ClockCountsDownAndPickupsAddFiveSecondsASecond) {
    EXPECT_TRUE(hud.timeBoxShown);
    // The clock starts at 60. The five extra steps carry it clearly past the fifth tick, so
    // rounding in the summed steps cannot leave it at 56.
    Steps(50 * 5 + 5);
    EXPECT_EQ(gc->time, 55);
    EXPECT_EQ(hud.timeText, "55");
    gc->addTime = true;
    // At 0.5 the next tick is half a second away, so one second of steps crosses exactly one tick:
    // 55 + 5 = 60.
    gc->timer = 0.5f;
    Steps(50);
    EXPECT_EQ(gc->time, 60);
}

TEST_F(TimerMode, ClockAtZeroEndsTheRunLikeACrashAndAContinueGivesThirtySeconds) {
    gc->score = 1234;
    gc->time = 1;
    gc->timer = 0.5f;
    // 26 steps are 0.52 s, just past the tick that takes the clock from 1 to 0.
    Steps(26);
    EXPECT_EQ(gc->time, 0);
    EXPECT_TRUE(gameMgr->over);
    ASSERT_EQ(over.shown.size(), 1u);
    EXPECT_EQ(over.shown[0].modeType, ::ModeType::Timer);
    EXPECT_EQ(over.shown[0].score, 1234);
    EXPECT_EQ(playerManager->Score2(), 1234);
    EXPECT_TRUE(returnedToPool.empty());
    EXPECT_TRUE(car->enabled());   // the crash slide runs

    gc->addTime = true;   // driving into a pickup after the end gains nothing
    Steps(100);           // the clock stands at zero and the run ends only once
    EXPECT_EQ(gc->time, 0);
    EXPECT_EQ(hud.timeText, "0");
    EXPECT_EQ(over.shown.size(), 1u);
    EXPECT_EQ(playerManager->Score2(), 1234);
    // Left on, the pickup would make the continued clock climb from 30 when it should fall to 28.
    gc->addTime = false;

    gc->GetLife();
    EXPECT_EQ(gc->time, 30);
    pause.FinishCountdown();
    EXPECT_FALSE(gameMgr->over);
    Steps(50 * 2 + 5);
    EXPECT_EQ(gc->time, 28);
    EXPECT_FALSE(gameMgr->over);
}

TEST_F(TimerMode, CoffeeBreakCountsTheRunSinceItsStart) {
    gc->addTime = true;   // keeps the clock from running out
    // 79 s stays short of the first award and the two seconds below pass it at 80.
    Steps(50 * 79);
    EXPECT_FALSE(Player::coffee_Break_Bronze);
    Steps(50 * 2);
    EXPECT_TRUE(Player::coffee_Break_Bronze);
    EXPECT_FALSE(Player::coffee_Break_Bronze2);
    ASSERT_FALSE(gameMgr->over);
    // The run is ended by hand, with no traffic car involved, so that GetLife has an ended run to
    // continue.
    gameMgr->over = true;
    gc->CarCollisionOver(nullptr);
    gc->GetLife();   // a continue restarts the count
    pause.FinishCountdown();
    // By now 181 s have been driven in all but only 100 since the continue, so the missing second
    // award shows that the count began again; 21 s more earn it.
    Steps(50 * 100);
    EXPECT_FALSE(Player::coffee_Break_Bronze2);
    Steps(50 * 21);
    EXPECT_TRUE(Player::coffee_Break_Bronze2);
}

TEST_F(TimerMode, NoCoffeeBreakBeforeTheRunStarts) {
    Destroy(loop->gameObject());   // only the controller below, whose run has not started
    auto late = std::make_shared<GameController>();
    late->lineCarControl = car;
    Steps(50 * 90);   // game time since launch is already past 80 s
    // Called directly, since the loop that would call it is destroyed. A count measured from time
    // zero would stand at 90 s and give the award.
    late->UpdateTime();
    EXPECT_FALSE(Player::coffee_Break_Bronze);
}

class TwoWayMode : public RunTest {};

TEST_F(TwoWayMode, WrongWayShowsTheCurrentStretchAndTotals) {
    // x = -2 is on the wrong side of the road in this mode, and the move to x = 1 below brings the
    // car back to its own side.
    LineCarControl* car = SpawnCar(TestCarParts{}, Vector3(-2.0f, 0, 0));
    auto gc = StartRun(car, ::ModeType::Two);
    input->throttle = 0.5f;
    Steps(50);
    EXPECT_NEAR(hud.errorRoad, 1.0f, 1e-3f);
    EXPECT_EQ(pause.tips, std::vector<TStype>{TStype::ErrorRoad});
    car->transform()->position(Vector3(1.0f, 0, car->transform()->position().z));
    Steps(1);
    // One step on the right side clears the current stretch, while the total keeps its second.
    EXPECT_FLOAT_EQ(hud.errorRoad, 0.0f);
    EXPECT_NEAR(gc->onErrorRoadAllTime, 1.0f, 1e-3f);
}
