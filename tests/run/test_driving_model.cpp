// The player car's driving model: speed limits, throttle states, forward and sideways
// motion per camera point, and the five-gear model with its delayed effects.
#include <cmath>

#include "platform/math/Mathf.h"
#include "tests/run/RunFixture.h"

namespace {
constexpr float kHalfThrottle = 0.5f;   // no button gives it: the speed stays as it is
float Ms(float kmh) { return kmh / 3.6f; }
}  // namespace

class DrivingModel : public RunTest {};

TEST_F(DrivingModel, NeverRollsSlowerThan28KmH) {
    struct Case {
        const char* name;
        float throttle;
        int32_t brake;
    };
    LineCarControl* car = SpawnCar();
    // Throttle and brake held together must also end at the minimum speed, so the brake has to win
    // over the throttle.
    for (Case c : {Case{"coasting", 0, 0}, Case{"braking", 0, 1}, Case{"brake and throttle", 1, 1}}) {
        SCOPED_TRACE(c.name);
        car->speed = Ms(40);
        input->throttle = c.throttle;
        input->brake = c.brake;
        Steps(250);
        EXPECT_FLOAT_EQ(car->speed, 7.77778f);
    }
}

TEST_F(DrivingModel, FullThrottleSettlesAtTheTopSpeed) {
    LineCarControl* car = SpawnCar();
    input->throttle = 1;
    Steps(50 * 60);
    EXPECT_NEAR(car->speed, 55.556f, 1e-4f);
    EXPECT_NEAR(car->CurrentSpeed, 200.0016f, 1e-3f);
}

TEST_F(DrivingModel, PartialThrottleChangesNothing) {
    LineCarControl* car = SpawnCar();
    // The first step runs before the fields are written, so start-up work done in it cannot
    // overwrite the marker values.
    Steps(1);
    car->speed = 20.0f;
    car->targetCameraZ = 0.7f;
    car->targetAngleCameraX = 3.0f;
    car->cameraspeed = 7;
    input->throttle = kHalfThrottle;
    Steps(25);
    EXPECT_FLOAT_EQ(car->speed, 20.0f);
    EXPECT_FLOAT_EQ(car->targetCameraZ, 0.7f);
    EXPECT_FLOAT_EQ(car->targetAngleCameraX, 3.0f);
    EXPECT_EQ(car->cameraspeed, 7);
}

TEST_F(DrivingModel, ForwardMotionByCameraPoint) {
    struct Case {
        int32_t point;
        float steer;
        float factor;
    };
    // Full steer costs no forward speed at point 2, but at point 0 it does: 1.3 * cos 16° is about
    // 1.25, so one second at 20 m/s covers about 25 m instead of 26.
    const Case cases[] = {
        {1, 0, 1.0f},
        {2, 1, 1.0f},
        {3, 0, 1.0f},
        {0, 0, 1.3f},
        {0, 1, 1.3f * std::cos(16.0f * Mathf::Deg2Rad)},
    };
    // GameMgr holds its GameController weakly, so this local pointer must outlive the loop or the
    // camera point would be lost.
    auto gc = std::make_shared<GameController>();
    gameMgr->GameController = gc;
    for (const Case& c : cases) {
        SCOPED_TRACE("camera point " + std::to_string(c.point) + ", steer " + std::to_string(c.steer));
        LineCarControl* car = SpawnCar();
        gc->currentCameraParentIndex = c.point;
        car->speed = 20.0f;
        input->throttle = kHalfThrottle;
        input->steer = c.steer;
        Steps(50);
        EXPECT_NEAR(car->transform()->position().z, 20.0f * c.factor, 1e-3f);
        // SpawnCar makes a new car and input for the next case, so the old pair goes first, and
        // the step lets the removal finish.
        Destroy(car->gameObject());
        Destroy(input->gameObject());
        Steps(1);
    }
}

TEST_F(DrivingModel, MotorbikeSteersSidewaysFasterThanCar) {
    struct Case {
        bool moto;
        float degrees;
    };
    for (Case c : {Case{false, 15}, Case{true, 25}}) {
        SCOPED_TRACE(c.moto ? "motorbike" : "car");
        LineCarControl* car = SpawnCar(TestCarParts{.moto = c.moto});
        car->speed = 20.0f;
        input->throttle = kHalfThrottle;
        input->steer = 1;
        Steps(50);
        // One second at 20 m/s gives about 6.73 m for the car and 10.99 m for the motorbike; 1.3
        // is also the forward factor at camera point 0.
        EXPECT_NEAR(car->transform()->position().x, 20.0f * std::sin(c.degrees * Mathf::Deg2Rad) * 1.3f, 1e-3f);
        Destroy(car->gameObject());
        Destroy(input->gameObject());
        Steps(1);
    }
}

// At top speed down a straight the needles and the body's lean rest; a pose written over them
// from outside, or a turn of what they hang from, is put right on the next step.
TEST_F(DrivingModel, RestingGaugesAndBodyAnswerAPoseChangedUnderThem) {
    // Folds an angle into 0 to 360 so that equal directions compare equal: -180 gives 180 and 400
    // gives 40. Adding 720 keeps angles above -720 positive for fmod.
    auto degrees = [](float a) { return std::fmod(a + 720.0f, 360.0f); };
    LineCarControl* car = SpawnCar();
    input->throttle = 1;
    Steps(50 * 60);
    Transform* speedNeedle = car->speedPointer;
    Transform* gearNeedle = car->gearPointer;
    // Reads the car's current values on each call, so the same check serves before and after the
    // poses are changed.
    auto expectGauges = [&] {
        EXPECT_NEAR(degrees(speedNeedle->localEulerAngles().z),
                    degrees(car->speedPointerAngleZ - 180.0f * car->CurrentSpeed / car->MaxSpeed), 1e-2f);
        EXPECT_NEAR(degrees(gearNeedle->eulerAngles().z), degrees(car->gearPoniterAngleZ), 1e-2f);
    };
    expectGauges();
    speedNeedle->localEulerAngles(Vector3(0, 0, 33));
    gearNeedle->localEulerAngles(Vector3(0, 0, 33));
    Steps(1);
    SCOPED_TRACE("needles written over");
    expectGauges();
    Steps(5);   // at rest again

    const Quaternion rest = car->Body->rotation();
    // One step leaves 15 * 0.8 = 12 degrees. At that rate the hundred steps further down leave
    // practically nothing of the roll.
    car->Body->localRotation(Quaternion::Euler(0, 0, 15));
    Steps(1);
    SCOPED_TRACE("body rolled");
    EXPECT_NEAR(car->Body->eulerAngles().z, 12.0f, 0.1f) << "a fifth of the way back";
    expectGauges();
    Steps(100);
    EXPECT_NEAR(Quaternion::Angle(car->Body->rotation(), rest), 0.0f, 1e-2f);
}

class GearModel : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        car = SpawnCar();
        engine = car->GetComponent<TestEngineSound>();
        hands = car->GetComponent<TestHands>();
        input->throttle = kHalfThrottle;   // hold each speed exactly
    }
    // Holds `kmh` and lets the model catch up for `seconds`.
    void Hold(float kmh, float seconds) {
        car->speed = Ms(kmh);
        // Rounding guards against a product such as 0.70f * 50 falling just under 35 and losing a
        // step.
        Steps(static_cast<int>(std::lround(seconds * 50)));
    }
    LineCarControl* car = nullptr;
    TestEngineSound* engine = nullptr;
    TestHands* hands = nullptr;
};

TEST_F(GearModel, FirstGearIsTakenSilently) {
    Hold(50, 0.02f);   // 0.25 of the top speed: above the first band
    EXPECT_EQ(car->m_GearNum, 1);
    EXPECT_FALSE(car->changeGear);
    Hold(50, 1.0f);
    EXPECT_EQ(hands->calls, 0);
    EXPECT_TRUE(engine->changes.empty());
    EXPECT_EQ(hud.gearText, "");
    EXPECT_FLOAT_EQ(car->acc, car->Acc);
}

TEST_F(GearModel, UpshiftTakesEffectThreeQuartersOfASecondLater) {
    Hold(50, 0.02f);
    Hold(90, 0.02f);   // 0.45: into the second gear
    ASSERT_EQ(car->m_GearNum, 2);
    EXPECT_EQ(hands->calls, 1);
    EXPECT_TRUE(car->changeGear);

    // With the step that triggered the shift this makes 36 steps, or 0.72 s, still short of the
    // delay. The six steps further down bring it to 0.84 s, past it.
    Hold(90, 0.70f);
    EXPECT_TRUE(engine->changes.empty());
    EXPECT_EQ(hud.gearText, "");
    EXPECT_FLOAT_EQ(car->acc, 8.0f);

    Hold(90, 0.12f);
    ASSERT_EQ(engine->changes.size(), 1u);
    EXPECT_EQ(engine->changes[0].gear, 2);
    EXPECT_TRUE(engine->changes[0].up);
    EXPECT_EQ(hud.gearText, "2");
    EXPECT_FLOAT_EQ(car->acc, 8.0f * 0.90f);
    EXPECT_FLOAT_EQ(car->targetPointAngleZ, 131.0f - 68.0f);
    EXPECT_FALSE(car->changeGear);
}

TEST_F(GearModel, DownshiftFromSecondToFirstIsSilent) {
    Hold(50, 0.02f);
    Hold(90, 1.0f);
    ASSERT_EQ(hud.gearText, "2");
    // Only m_GearNum goes down: the HUD text and the reduced acceleration (8 * 0.9 = 7.2) stay as
    // second gear left them, and the counts of one come from the earlier upshift.
    Hold(60, 1.0f);   // 0.3: below the second band
    EXPECT_EQ(car->m_GearNum, 1);
    EXPECT_EQ(hands->calls, 1);
    EXPECT_EQ(engine->changes.size(), 1u);
    EXPECT_EQ(hud.gearText, "2");
    EXPECT_FLOAT_EQ(car->acc, 8.0f * 0.90f);
}

TEST_F(GearModel, DownshiftFromThirdAnimatesAndAppliesTheLowerGear) {
    Hold(50, 0.02f);
    Hold(90, 1.0f);
    Hold(130, 1.0f);   // 0.65: third gear
    ASSERT_EQ(hud.gearText, "3");
    Hold(100, 1.0f);   // 0.5: back to second
    EXPECT_EQ(car->m_GearNum, 2);
    ASSERT_EQ(engine->changes.size(), 3u);
    EXPECT_EQ(engine->changes[2].gear, 2);
    EXPECT_FALSE(engine->changes[2].up);
    EXPECT_EQ(hud.gearText, "2");
}

TEST_F(GearModel, WithoutHandsAShiftStillCompletes) {
    // The car from SetUp has hands, so it is replaced, and the pointers taken from it must be
    // fetched again.
    Destroy(car->gameObject());
    Destroy(input->gameObject());
    Steps(1);
    car = SpawnCar(TestCarParts{.hands = false});
    engine = car->GetComponent<TestEngineSound>();
    input->throttle = kHalfThrottle;
    Hold(50, 0.02f);
    // 0.6 s is enough here, while with hands nothing had taken effect after 0.72 s, so a car
    // without hands completes the shift sooner.
    Hold(90, 0.6f);
    EXPECT_EQ(hud.gearText, "2");
    EXPECT_FALSE(car->changeGear);
}
