/*
 * Carries tests through the real scenes: each gets its own save folder and a null audio backend,
 * then Boot goes from the start scene through the garage into a run on a chosen map, mode and
 * seed. SetUp has to come first, since it opens the prefs and registers the scenes that Boot
 * loads. The remaining helpers tap buttons, hold the gas and place traffic, finding the run
 * through its singletons and coping with those still being null.
 */
#include "tests/scenes/SceneTest.h"

#include <unistd.h>

#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/DesktopHost.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameContext.h"
#include "progress/MapManager.h"
#include "run/traffic/CarAI.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/input/InputSystem.h"
#include "run/car/LineCarControl.h"
#include "run/road/PoolW.h"
#include "run/road/RoadSetting.h"
#include "run/road/SpawnParent.h"
#include "scenes/start/GameScenes.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/StartScene.h"
#include "scenes/traffic/TrafficTemplates.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "tests/support/FeedTap.h"

namespace fs = std::filesystem;

int ErrorCount(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines) n += line.type == LogType::Error;
    return n;
}

void SceneTest::SetUp() {
    EngineTest::SetUp();
    Random::InitState(5);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterised tests contain slashes, which would turn the folder name into nested
    // folders.
    for (char& c : name)
        if (c == '/') c = '-';
    // Process id and test name together keep tests running in parallel out of each other's saves.
    dir = fs::temp_directory_path() / ("rl-scenes-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Application::persistentDataPath(dir.string());
    PlayerPrefs::Open((dir / "prefs.sqlite").string());
    AudioModule::Install(AudioModule::Backend::Null);
    RegisterGameScenes();
}

void SceneTest::TearDown() {
    EngineTest::TearDown();
    if (booted) {
        SimulatedAdNetwork::Reset();
        SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::None);
    }
    AudioModule::Uninstall();
    // Closed before the folder goes, because the database file lies inside it.
    PlayerPrefs::Close();
    fs::remove_all(dir);
}

void SceneTest::Launch() {
    Engine::Get().BeginBuild();
    GameObject::Create("GameContext")->AddComponent<GameContext>()->ais = TrafficTemplates::Build();
    Engine::Get().EndBuild();
}

void SceneTest::Boot(int32_t map, ::ModeType mode, bool traffic, uint64_t seed) {
    // Set before anything can fail, so that TearDown also resets the ad network and the consent
    // answer after a Boot that stopped halfway.
    booted = true;
    DesktopHost::Install();
    // The headless runner's default network: every ad fills after half a second and is watched.
    ASSERT_FALSE(SimulatedAdNetwork::ConfigureHeadless("fill=1,latency=0.5,user=watch").has_value());
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::Accept);

    StartScene::ContinueTo(kGarageScene);   // straight through, past the menu
    SceneManager::LoadSceneNow(kStartScene);
    ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == kGarageScene; }, 30 * kFps));
    MapManager* maps = MapManager::Instance;
    ASSERT_NE(maps, nullptr);
    ASSERT_LT(static_cast<size_t>(map), maps->mapList.size());
    // Points into mapList itself, so the mode set next changes the listed map, and the pointer
    // holds only while the list is not resized.
    maps->currentMap = &maps->mapList[static_cast<size_t>(map)];
    maps->currentMap->type = mode;

    const std::string runScene = GarageScene::CurrentRunScene();
    // Without traffic, the spawners are taken off every anchor as soon as the run scene has
    // loaded; other scenes are left alone.
    const int listener = SceneManager::AddSceneLoaded([&](const std::string& name) {
        if (name != runScene || traffic) return;
        for (SpawnParent* anchor : All<SpawnParent>()) anchor->spawnCars.clear();
    });
    // Seeded only now, so random numbers drawn on the way through the menus cannot shift the run.
    Random::InitState(seed);
    GarageScene::Play();
    const bool loaded = driver.RunUntil([&] { return SceneManager::activeSceneName() == runScene; }, 2);
    // The listener refers to locals of this function, so it must go before the assertion below,
    // which returns on failure.
    SceneManager::RemoveSceneLoaded(listener);
    ASSERT_TRUE(loaded) << runScene;
    // The car comes with GamePlay's Start, before the scene's first update.
    ASSERT_TRUE(driver.RunUntil([] { return Car() != nullptr; }, 2));
}

void SceneTest::Tap(Button* button) {
    FeedTap(button->gameObject());
    // The step lets the game process the tap before the caller looks at its effect.
    driver.Step();
}

// Returns the number of taps made. The reminder has two pages and gets one tap per call, so
// answering it fully takes a second call.
int SceneTest::AnswerPrompts() {
    int taps = 0;
    for (FristReminder* r : All<FristReminder>()) {
        if (!r->gameObject()->activeInHierarchy()) continue;
        const Ref<Button>& ok = r->showControl ? r->btnControlOk : r->btnInputOk;
        if (ok && ok->gameObject()->activeInHierarchy()) Tap(ok.get()), ++taps;
    }
    for (FristTs* t : All<FristTs>())
        if (t->gameObject()->activeInHierarchy() && t->btnOk) Tap(t->btnOk.get()), ++taps;
    return taps;
}

bool SceneTest::PlayUntilStarted(double seconds) {
    return PlayUntil(
        [] {
            auto run = Run();
            return run && run->start;
        },
        seconds);
}

// Locking hands the caller shared ownership, so the controller can't vanish while in use; the
// result is null when there is no run.
std::shared_ptr<::GameController> SceneTest::Run() {
    return GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
}

LineCarControl* SceneTest::Car() {
    auto run = Run();
    return run ? run->lineCarControl.get() : nullptr;
}

void SceneTest::HoldGas(bool held) {
    if (InputSystem* input = InputSystem::Instance.get()) input->Accel(held);
}

// Takes a waiting car straight from the pool, past the spawners and their timers. Lanes count from
// 0, and a negative distance puts the car behind the player. Returns null for a lane that doesn't
// exist, before the run is ready, or when the pool gives no car.
CarAI* SceneTest::PlaceTraffic(int32_t lane, float ahead) {
    PoolW* pool = PoolW::Instance.get();
    RoadSetting* road = RoadSetting::Instance.get();
    LineCarControl* car = Car();
    if (!pool || !road || !car || lane < 0 || static_cast<size_t>(lane) >= road->roadWay.size()) return nullptr;
    CarAI* ai = pool->GetAICar();
    if (!ai) return nullptr;
    const Vector3 at = car->transform()->position();
    ai->BeforeGetObject(static_cast<::Way>(lane), Vector3(road->roadWay[static_cast<size_t>(lane)], 0, at.z + ahead),
                        Quaternion::identity());
    return ai;
}
