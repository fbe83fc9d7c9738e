// The run's effects as a player sees them: the boost lights its flame and streams speed
// lines past the camera; a crash throws sparks and shakes the picture, and both die away.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "tests/scenes/SceneTest.h"

namespace {
// How many of the effect's pieces called `name` are showing.
int Showing(const char* name) {
    GameObject* effects = GameObject::Find("RunEffects");
    if (!effects) return -1;
    int n = 0;
    for (Transform* t : effects->transform()->children()) n += t->gameObject()->name == name && t->gameObject()->activeSelf();
    return n;
}
}  // namespace

TEST_F(SceneTest, BoostStreaksTheViewAndACrashThrowsSparksAndShakesThePicture) {
    Boot(0, ::ModeType::One, false);
    ASSERT_TRUE(PlayUntilStarted());
    ASSERT_EQ(Showing("SpeedLine"), 0) << "no lines at the start";
    LineCarControl* car = Car();
    HoldGas(true);
    ASSERT_TRUE(PlayUntil([] { return Car()->CurrentSpeed >= GameMgr::HighSpeed; }, 30.0));
    Run()->CarFull(true);
    // The first high-speed tip may pause the run a while: the effects wait with it.
    EXPECT_TRUE(PlayUntil([] { return Showing("SpeedLine") > 10; }, 10.0));
    ASSERT_TRUE(car->useFull);
    EXPECT_TRUE(car->flame->activeSelf());
    EXPECT_NE(car->flame->transform()->Find("FlameCore"), nullptr);
    Run()->CarFull(false);

    ASSERT_NE(PlaceTraffic(2, 25.0f), nullptr);
    ASSERT_TRUE(PlayUntil([] { return GameMgr::Instance->over; }, 10.0));
    PlayFor(0.05);
    EXPECT_GT(Showing("Spark"), 20);
    EXPECT_NE(car->carCamera->shake(), Vector3::zero());
    PlayFor(1.5);
    EXPECT_EQ(Showing("SpeedLine"), 0) << "a crashed car rushes nowhere";
    EXPECT_EQ(Showing("Spark"), 0);
    EXPECT_EQ(car->carCamera->shake(), Vector3::zero());
}
