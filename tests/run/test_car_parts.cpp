// The parts around the player car on the null audio backend: the engine sound's pitch and
// shift dip, the cockpit hands pacing a shift, the rider's animator inputs, and the start
// fly-in with its legs, its pause and its hand-over to the countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioModule.h"
#include "platform/core/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "run/car/HandAniController.h"
#include "run/car/LineCarAudio.h"
#include "common/ResManager.h"
#include "common/SoundManager.h"
#include "run/car/StartCameraAni.h"
#include "run/car/TavidriveController.h"
#include "tests/run/RunFixture.h"

namespace {

// Shared scene for checking components that sit on the player car, all of them run frame by frame
// with Steps at 0.02 s a frame. SetUp leaves a parked car without hands or start camera, and a
// test then adds the one component it checks, changes public fields of the car, runs frames and
// reads the result from the audio source, the animator or the run fixture's pause record. The
// derived fixtures below build on this order: their SetUp calls the base first, because the child
// objects and components need the car.
class CarPartsTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // The null backend goes in before the SoundManager is made and initialised, so the sound
        // side of these tests needs no audio device.
        AudioModule::Install(AudioModule::Backend::Null);
        resources = std::make_unique<ResManager>();
        sound = GameObject::Create("GameContext")->AddComponent<SoundManager>();
        sound->Init();
        // Hands and start camera are left out so that the instance a test adds is the one it
        // measures, with no second one acting on the same car.
        car = SpawnCar({.moto = false, .hands = false, .startCamera = false});
        input->enabled(false);   // the car stays as the tests leave it
    }
    // The resource manager is released after the base teardown, so whatever the base still touches
    // while it clears up has its resources.
    void TearDown() override {
        RunTest::TearDown();
        resources.reset();
    }
    // Parents the new object to the car first and then sets its position, so `local` is an offset
    // from the car and not a place in the world.
    GameObject* Child(const std::string& name, Vector3 local) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(car->transform(), false);
        go->transform()->localPosition(local);
        return go;
    }
    Animator* ChildAnimator() { return Child("Figure", Vector3::zero())->AddComponent<Animator>(); }
    // Tests compare the result with a source's clip by pointer. That works because loading the
    // same name again gives the same clip object.
    std::shared_ptr<AudioClip> Load(const std::string& name) {
        return resources->Load<AudioClip>(sound->ResDir + name);
    }

    std::unique_ptr<ResManager> resources;
    SoundManager* sound = nullptr;
    LineCarControl* car = nullptr;
};

// --- engine sound ---

class EngineSoundTest : public CarPartsTest {
protected:
    // Adds the component and runs its first frame. The source must exist but be silent straight
    // after AddComponent; the loop starts within the frame that follows, so a test clip has to be
    // assigned before Steps(1). With `withClip` false the field is left alone and the component
    // has to find a clip itself.
    LineCarAudio* AddEngine(bool withClip = true) {
        auto* engine = car->gameObject()->AddComponent<LineCarAudio>();
        // Made at creation, so the run can register it with the mute setting at once.
        EXPECT_TRUE(engine->source);
        EXPECT_FALSE(engine->source->isPlaying());
        if (withClip) engine->m_AudioClip = std::make_shared<AudioClip>("Tone", 1, 1000, std::vector<float>(2000, 0.1f));
        Steps(1);
        return engine;
    }
};

// The mute setting is stored before the engine is added, so the new source has to pick it up by
// itself. The start offset is not fixed, so the test checks just that it lies below the clip's
// length.
TEST_F(EngineSoundTest, TheLoopStartsSomewhereInTheClipAndFollowsTheStoredMute) {
    for (bool muted : {false, true}) {
        setManager->SoundMute(muted);
        LineCarAudio* engine = AddEngine();
        EXPECT_TRUE(engine->source->isPlaying());
        EXPECT_TRUE(engine->source->loop());
        EXPECT_FALSE(engine->source->playOnAwake());
        EXPECT_EQ(engine->source->clip(), engine->m_AudioClip);
        EXPECT_LT(engine->source->time(), engine->m_AudioClip->length());
        EXPECT_EQ(engine->source->mute(), muted);
        // The old engine is destroyed and a frame run before the next pass adds another, so the
        // second pass does not read the first one's source.
        Destroy(engine);
        Steps(1);
    }
}

TEST_F(EngineSoundTest, ACarWithoutItsOwnClipPlaysTheEngineLoop) {
    LineCarAudio* engine = AddEngine(false);
    // Checked first because a failed load would give null on both sides of the next comparison,
    // which would then pass for a missing clip.
    ASSERT_NE(Load(LineCarAudio::kEngineLoop), nullptr);
    EXPECT_EQ(engine->source->clip(), Load(LineCarAudio::kEngineLoop));
    EXPECT_TRUE(engine->source->isPlaying());
}

// One row of the pitch table: the inputs set on the car and the engine, and the pitch expected one
// frame later.
struct PitchCase {
    const char* name;
    float revs;
    int32_t gear;   // 0: no gear change yet
    float p;
    float pitch;
};

// Takes its parameter through WithParamInterface and not TestWithParam, because the fixture
// already derives from the gtest base class and must not inherit it twice.
class EnginePitchTest : public EngineSoundTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(EnginePitchTest, PitchIsTheThrottleOffsetPlusTheRevPitchTimesTheGearScale) {
    const PitchCase& c = GetParam();
    LineCarAudio* engine = AddEngine();
    // Gear 0 skips the call, so that row measures the scale the engine has before its first shift.
    if (c.gear > 0) engine->OnGearChange(c.gear, false);
    car->Revs = c.revs;
    engine->p = c.p;
    Steps(1);
    EXPECT_NEAR(engine->source->pitch(), c.pitch, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Gears, EnginePitchTest,
                         ::testing::Values(PitchCase{"TopOfFifth", 1.0f, 5, 0.0f, 1.6f},
                                           PitchCase{"IdleInFirst", 0.0f, 1, 0.0f, 0.6f},
                                           PitchCase{"ThrottleInSecond", 0.5f, 2, 0.3f, 0.3f + 1.5f * 0.75f},
                                           PitchCase{"Third", 1.0f, 3, 0.0f, 1.4f},
                                           PitchCase{"Fourth", 0.0f, 4, 0.0f, 0.75f},
                                           PitchCase{"BeforeAnyShift", 1.0f, 0, 0.0f, 2.0f},
                                           PitchCase{"RevsCappedAtPitchMax", 1.5f, 5, 0.0f, 1.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DipCase {
    const char* name;
    int32_t gear;
    bool up;
    bool dips;
};

class EngineDipTest : public EngineSoundTest, public ::testing::WithParamInterface<DipCase> {};

// The dip to 0.75 is read once before any frame has run, so OnGearChange itself must lower the
// volume. The two later readings bracket its end between 0.08 s and 0.12 s. Rows that don't dip
// must read 1.0 at all three points.
TEST_P(EngineDipTest, OnlyAnUpwardShiftPastFirstDipsTheVolumeBriefly) {
    LineCarAudio* engine = AddEngine();
    engine->OnGearChange(GetParam().gear, GetParam().up);
    const float dipped = GetParam().dips ? 0.75f : 1.0f;
    EXPECT_FLOAT_EQ(engine->source->volume(), dipped);
    Steps(4);   // 0.08 s
    EXPECT_FLOAT_EQ(engine->source->volume(), dipped);
    Steps(2);   // 0.12 s
    EXPECT_FLOAT_EQ(engine->source->volume(), 1.0f);
}

// Both conditions are needed: a downward shift into second keeps the volume, and so does an upward
// shift that ends in first.
INSTANTIATE_TEST_SUITE_P(Shifts, EngineDipTest,
                         ::testing::Values(DipCase{"UpIntoSecond", 2, true, true}, DipCase{"UpIntoFifth", 5, true, true},
                                           DipCase{"DownIntoSecond", 2, false, false},
                                           DipCase{"UpIntoFirst", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- cockpit hands ---

TEST_F(CarPartsTest, TheHandsStartTheBodyBobAndTheShiftSound0_25sAfterReachingForTheLever) {
    // The animator sits on a child of the car and is not handed to the component, which has to
    // find it in the car's hierarchy. Twelve frames end at 0.24 s and the thirteenth at 0.26 s, so
    // the two groups of checks close in on the 0.25 s delay from both sides.
    Animator* animator = ChildAnimator();
    auto* hands = car->gameObject()->AddComponent<HandAniController>();
    hands->ChangeGear();
    EXPECT_TRUE(animator->GetBool("shiftgear"));
    Steps(12);   // 0.24 s
    EXPECT_TRUE(animator->GetBool("shiftgear"));
    EXPECT_FALSE(car->changeGearing);
    // Rules out that the gear clip was already set, so the equality after the next frame shows
    // that the end of the delay put it there.
    EXPECT_NE(sound->btnAudioSource->clip(), Load("gear"));
    Steps(1);    // 0.26 s
    EXPECT_FALSE(animator->GetBool("shiftgear"));
    EXPECT_TRUE(car->changeGearing);
    EXPECT_EQ(sound->btnAudioSource->clip(), Load("gear"));
    EXPECT_TRUE(sound->btnAudioSource->isPlaying());
    EXPECT_FALSE(hands->shifting);
}

// Each frame closes a tenth of the gap to the car's steering. From 0 towards 1 that gives 0.1,
// then 0.1 + 0.9 * 0.1 = 0.19. A linear ramp would reach 0.2 and fail the second check.
TEST_F(CarPartsTest, TheHandsFollowTheCarsSteeringSmoothly) {
    Animator* animator = ChildAnimator();
    auto* hands = car->gameObject()->AddComponent<HandAniController>();
    car->steerInput = 1.0f;
    Steps(1);
    EXPECT_NEAR(hands->steerInput, 0.1f, 1e-5f);
    EXPECT_NEAR(animator->GetFloat("steer"), 0.1f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(hands->steerInput, 0.19f, 1e-5f);
}

// --- rider ---

class RiderTest : public CarPartsTest {
protected:
    // The extra frame lets the new component start before a test changes the car or sends it a
    // collision.
    void SetUp() override {
        CarPartsTest::SetUp();
        animator = ChildAnimator();
        rider = car->gameObject()->AddComponent<TavidriveController>();
        Steps(1);
    }
    Animator* animator = nullptr;
    TavidriveController* rider = nullptr;
};

// The two thresholds form a hysteresis, so the order of the steps matters. At -1.5 the rider keeps
// whatever he was doing: still looking back after -2.5, still facing forward after -0.5. The
// limits themselves are covered too: -2.0 already turns him back, -1.0 still holds him there and
// -0.99 releases him.
TEST_F(RiderTest, TheRiderLooksBackFromMinus2MsAndTurnsBackAboveMinus1) {
    struct Step {
        float forwardSpeed;
        bool reversing;
    };
    for (Step s : {Step{-2.5f, true}, Step{-1.5f, true}, Step{-0.5f, false}, Step{-1.5f, false}, Step{-2.0f, true},
                   Step{-1.0f, true}, Step{-0.99f, false}}) {
        car->rigi->velocity(Vector3(0, 0, s.forwardSpeed));
        Steps(1);
        EXPECT_EQ(rider->reversing, s.reversing) << "at " << s.forwardSpeed << " m/s";
        EXPECT_EQ(animator->GetBool("reversing"), s.reversing);
    }
}

TEST_F(RiderTest, AKnockOfAtLeast2_5MsMakesTheRiderBraceForAMoment) {
    // The weaker knock comes first, so that its check for no brace can't be upset by a brace still
    // fading from the stronger one.
    for (float speed : {2.4f, 2.5f}) {
        Collision hit;
        hit.relativeVelocity = Vector3(0, 0, speed);
        rider->OnCollisionEnter(hit);
        Steps(1);
        EXPECT_EQ(animator->GetBool("danger"), speed >= 2.5f) << speed;
    }
    Steps(10);   // it fades by 0.1 a frame: the brace is over
    EXPECT_FALSE(animator->GetBool("danger"));
}

// The flag outlives the car's own shift: it is still set 0.06 s after changeGear drops and gone by
// 0.2 s, ten frames after.
TEST_F(RiderTest, TheRiderShiftsWhileTheCarShiftsAndALittleAfter) {
    car->changeGear = true;
    Steps(1);
    EXPECT_TRUE(animator->GetBool("shifting"));
    car->changeGear = false;
    Steps(3);   // 0.06 s of decay
    EXPECT_TRUE(animator->GetBool("shifting"));
    Steps(7);
    EXPECT_FALSE(animator->GetBool("shifting"));
}

// Uses full steering to the other side, so the sign has to carry through. One frame covers a tenth
// of the way from 0 to -1.
TEST_F(RiderTest, TheRiderLeansWithTheCarsSteering) {
    car->steerInput = -1.0f;
    Steps(1);
    EXPECT_NEAR(animator->GetFloat("steer"), -0.1f, 1e-5f);
}

// --- start fly-in ---

class FlyInTest : public CarPartsTest {
protected:
    // Builds a run camera, a start camera with two short paths, and the controller the hand-over
    // needs. All positions are relative to the car. Camera point 0 flies along cameraPaths and
    // point 1 along cameraPaths2; points 2 and 3 go straight to the run camera. The far plane of
    // 350 is set on the run camera alone, so a test can see it copied.
    void SetUp() override {
        CarPartsTest::SetUp();
        runCamera = Child("RunCamera", Vector3(0, 1.1f, 0.2f));
        runCamera->AddComponent<Camera>()->farClipPlane(350.0f);
        GameObject* go = Child("StartCamera", Vector3(0, 6, -25));
        go->AddComponent<Camera>();
        fly = go->AddComponent<StartCameraAni>();
        fly->cameraObj = runCamera;
        fly->cameraPaths = {Child("Path0A", Vector3(0, 3, -8))->transform(), Child("Path0B", Vector3(0, 1.1f, 0.2f))->transform()};
        fly->cameraPaths2 = {Child("Path1A", Vector3(0, 4, -10))->transform(), Child("Path1B", Vector3(0, 2.2f, -6))->transform()};
        gc = std::make_shared<GameController>();
        gameMgr->GameController = gc;
        gc->lineCarControl = car;
    }
    // The fly-in has handed over once the pause record holds a countdown.
    bool Started() const { return static_cast<bool>(pause.countdown); }
    // Frames until the countdown comes, at most `limit`.
    int FramesToStart(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Steps(1);
            if (Started()) return frame;
        }
        // A result of -1 fails the lower bound that the callers check, so a fly-in that never ends
        // shows up as a failure and not as a fast one.
        return -1;
    }

    GameObject* runCamera = nullptr;
    StartCameraAni* fly = nullptr;
    std::shared_ptr<GameController> gc;
};

TEST_F(FlyInTest, HidesTheRunCameraAndTakesItsFarClippingDistance) {
    fly->StartAni(0);
    EXPECT_FALSE(runCamera->activeSelf());
    EXPECT_FLOAT_EQ(fly->GetComponent<Camera>()->farClipPlane(), 350.0f);
    EXPECT_TRUE(fly->running());
    EXPECT_FALSE(Started());
}

TEST_F(FlyInTest, TheCockpitPathEndsAfterTwoLegsOf1sAnd0_5sThenHandsOver) {
    // Taken before the flight because the object goes away at the end. The Ref then tests false,
    // whereas the plain `fly` pointer must no longer be used.
    Ref<GameObject> flyObject = fly->gameObject();
    fly->StartAni(0);
    Steps(50);
    EXPECT_EQ(fly->index, 0);
    Steps(5);
    EXPECT_EQ(fly->index, 1);   // at the first point, on the way to the second
    EXPECT_EQ(fly->f, 2);
    // Counts on from frame 55, so the accepted 23 to 27 frames put the hand-over at frames 78 to
    // 82 after StartAni.
    const int rest = FramesToStart(40);
    // 0.5 s more, give or take the frame on which each arrival is seen.
    EXPECT_GE(rest, 23);
    EXPECT_LE(rest, 27);
    EXPECT_TRUE(runCamera->activeSelf());
    Steps(1);
    EXPECT_FALSE(flyObject);   // the fly-in camera has removed itself
}

// One camera point and the window of frames in which its countdown must come.
struct LegsCase {
    const char* name;
    int32_t point;
    int earliest, latest;   // frames at 50 per second until the countdown
};

class FlyInLegsTest : public FlyInTest, public ::testing::WithParamInterface<LegsCase> {};

TEST_P(FlyInLegsTest, EveryCameraPointEndsItsFlyInWithTheCountdown) {
    fly->StartAni(GetParam().point);
    const int frames = FramesToStart(200);
    EXPECT_GE(frames, GetParam().earliest);
    EXPECT_LE(frames, GetParam().latest);
    // Checks that the run was paused once by the time the countdown came, and not again on a later
    // leg.
    EXPECT_EQ(pause.pauses, 1);
    EXPECT_TRUE(runCamera->activeSelf());
}

// The earliest frame is the sum of the legs at 50 frames a second: 1.5 s is 75 frames, 1.25 s is
// 62.5 and so 62, and 1 s is 50. The latest leaves a few frames for noticing the arrivals.
INSTANTIATE_TEST_SUITE_P(Points, FlyInLegsTest,
                         ::testing::Values(LegsCase{"Cockpit", 0, 75, 82},      // 1 s + 0.5 s
                                           LegsCase{"Bonnet", 1, 62, 69},       // 1 s + 0.25 s
                                           LegsCase{"Chase", 2, 50, 55},        // straight to the run camera
                                           LegsCase{"FarChase", 3, 50, 55}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames go on at time scale 0 but no game time passes, so 200 of them, worth 4 s at normal speed,
// must not move the camera or end the flight. The checks are EXPECT and not ASSERT, so the line
// that restores the scale is reached even if one fails.
TEST_F(FlyInTest, TheFlyInHoldsWhileTheTimeScaleIs0) {
    fly->StartAni(0);
    Steps(10);
    Time::timeScale(0.0f);
    Steps(1);   // places the camera at the progress already made
    const float timer = fly->timer;
    const Vector3 at = fly->transform()->localPosition();
    Steps(200);
    EXPECT_FLOAT_EQ(fly->timer, timer);
    EXPECT_EQ(fly->index, 0);
    EXPECT_LT((fly->transform()->localPosition() - at).magnitude(), 1e-4f);
    EXPECT_FALSE(Started());
    Time::timeScale(1.0f);
    EXPECT_GT(FramesToStart(100), 0);
}

struct PathCase {
    const char* name;
    int points;
    bool endsAtOnce;
};

class FlyInPathTest : public FlyInTest, public ::testing::WithParamInterface<PathCase> {};

// With fewer than two points StartAni hands over within the call, which is why Started is read
// before any frame runs. With three points the flight must last longer than its first leg of 50
// frames. The run camera has to be active at the end either way.
TEST_P(FlyInPathTest, APathUsesItsFirstTwoPointsAndWithoutThemTheRunStartsAtOnce) {
    std::vector<Ref<Transform>> path;
    for (int i = 0; i < GetParam().points; ++i)
        path.push_back(Child("Point" + std::to_string(i), Vector3(0, 2, -5.0f + static_cast<float>(i)))->transform());
    // Replaces the path from SetUp before StartAni, which is the call that decides between flying
    // and starting at once.
    fly->cameraPaths = path;
    fly->StartAni(0);
    EXPECT_EQ(Started(), GetParam().endsAtOnce);
    if (!GetParam().endsAtOnce) {
        EXPECT_GT(FramesToStart(200), 50);
    }
    EXPECT_TRUE(runCamera->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Paths, FlyInPathTest,
                         ::testing::Values(PathCase{"None", 0, true}, PathCase{"OnePoint", 1, true},
                                           PathCase{"ThreePoints", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
