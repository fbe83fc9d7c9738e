// Every map in every mode boots like a launch and plays ten seconds of traffic cleanly;
// each map paints its traffic its own way.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "run/traffic/CarAI.h"
#include "run/road/PoolW.h"
#include "run/road/SpawnTime.h"
#include "run/car/LineCarControl.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "scenes/run/RunScenes.h"
#include "tests/scenes/SceneTest.h"

namespace {
class MapAndModeTest : public SceneTest, public ::testing::WithParamInterface<std::tuple<int32_t, ::ModeType>> {};

TEST_P(MapAndModeTest, BootsAndPlaysTenSecondsWithoutErrors) {
    const auto [map, mode] = GetParam();
    LogCapture log;
    Boot(map, mode, true, 7);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayUntilStarted());
    HoldGas(true);
    auto run = Run();
    // Ten seconds of the run, or less when it crashes into the traffic.
    PlayUntil([&] { return Time::time() - run->starTime >= 10.0f || GameMgr::Instance->over; }, 30.0);
    const bool over = GameMgr::Instance->over;
    EXPECT_TRUE(over || Time::time() - run->starTime >= 10.0f);
    EXPECT_GT(run->distance, 0.1f);
    if (mode == ::ModeType::No) {
        EXPECT_FALSE(over);   // mode No never crashes
    }
    if (mode == ::ModeType::Timer && !over) {
        EXPECT_LE(run->time, GameController::kTimerStart - 9);   // the clock ran
    }
    if (over) PlayFor(6.0);   // through the game-over screen's pages
    std::string errors;
    for (const auto& line : log.lines)
        if (line.type == LogType::Error) errors += line.message + "\n";
    EXPECT_EQ(ErrorCount(log), 0) << errors;
}

class TimePickupDrive : public SceneTest {};

// The Timer clock in seconds, its running second included.
float Clock(const GameController& run) { return static_cast<float>(run.time) + run.timer - 1.0f; }

TEST_F(TimePickupDrive, DrivingThroughAPickupAtSpeedGainsAboutFiveSeconds) {
    Boot(0, ::ModeType::Timer, false);
    ASSERT_TRUE(PlayUntilStarted());
    HoldGas(true);
    auto run = Run();
    ASSERT_TRUE(PlayUntil([] { return Car()->CurrentSpeed >= 100.0f; }, 20.0));
    SpawnTime* spawner = All<SpawnTime>().front();
    ASSERT_TRUE(PlayUntil([&] { return spawner->go && spawner->go->activeSelf(); }, 10.0));
    GameObject* pickup = spawner->go;
    const Vector3 car = Car()->transform()->position();
    pickup->transform()->position(Vector3(car.x, pickup->transform()->position().y, car.z + 40.0f));
    const float clockBefore = Clock(*run), timeBefore = Time::time();
    const float farEnd = car.z + 40.0f + 20.0f;
    ASSERT_TRUE(PlayUntil([&] { return Car()->transform()->position().z > farEnd; }, 10.0));
    EXPECT_FALSE(run->addTime);
    // Against the clock that would have run down meanwhile.
    const float gained = Clock(*run) - clockBefore + (Time::time() - timeBefore);
    EXPECT_GT(gained, 4.0f);
    EXPECT_LT(gained, 8.0f);
}

std::string Name(const ::testing::TestParamInfo<std::tuple<int32_t, ::ModeType>>& info) {
    return RunScenes::Name(std::get<0>(info.param)) + std::string(ToString(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Runs, MapAndModeTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3),
                                            ::testing::Values(::ModeType::One, ::ModeType::Two, ::ModeType::Timer,
                                                              ::ModeType::No)),
                         Name);
}  // namespace

namespace {
// The body paint of the pooled copies of each template, by template name.
std::map<std::string, Color> PoolPaint() {
    std::map<std::string, Color> paint;
    for (const Ref<CarAI>& car : PoolW::Instance->caraiNoActive) {
        Transform* body = car->transform()->Find("Body");
        std::string name = car->gameObject()->name;
        paint[name.substr(0, name.find('('))] = body->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial()->color();
    }
    return paint;
}

using TrafficPaintTest = SceneTest;

TEST_F(TrafficPaintTest, EachMapPaintsItsTrafficWithoutRepaintingTheTemplates) {
    Boot(1, ::ModeType::One, false);
    ASSERT_FALSE(HasFatalFailure());
    driver.Step(2);
    const MapLook desert = RunScenes::Look(1);
    std::map<std::string, Color> paint = PoolPaint();
    ASSERT_EQ(paint.size(), desert.trafficPaint.size());
    std::set<std::tuple<float, float, float>> seen;
    for (const auto& [name, c] : paint) seen.insert({c.r, c.g, c.b});
    for (const Color& c : desert.trafficPaint) EXPECT_EQ(seen.count({c.r, c.g, c.b}), 1u);

    // The next run on a map with no palette of its own shows the templates' paint again.
    SceneManager::LoadSceneNow(RunScenes::Name(0));
    driver.Step(2);
    for (const auto& [name, c] : PoolPaint())
        for (const Color& d : desert.trafficPaint) EXPECT_FALSE(c.r == d.r && c.g == d.g && c.b == d.b) << name;
}
}  // namespace
