/*
 * Boots the game without a window into a run in progress, and later takes it all down again. The
 * constructor goes through the start scene to the garage, chooses map, mode and car, and waits
 * until the attached driver reports the start. A stage that fails leaves its message in error_ and
 * returns, so the later stages have not happened, but the destructor still runs. TopUpTraffic can
 * then be called repeatedly to refill the road, with placed_ carrying the placing pattern from
 * call to call.
 */
#include "bench/run/RunBoot.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/SimDriver.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/DesktopHost.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/CarManager.h"
#include "progress/MapManager.h"
#include "platform/math/Mathf.h"
#include "run/traffic/CarAI.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "run/road/PoolW.h"
#include "run/road/RoadSetting.h"
#include "scenes/start/GameScenes.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/StartScene.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"

namespace fs = std::filesystem;

namespace {
// Lanes closer than this to the player car count as its own.
constexpr float kOwnLane = 1.0f;

// Null when there is no game manager or its weak link to the controller has lapsed, so callers
// must check.
LineCarControl* PlayerCar() {
    ::GameController* run = GameMgr::Instance ? GameMgr::Instance->GameController.lock().get() : nullptr;
    return run ? run->lineCarControl.get() : nullptr;
}
}  // namespace

RunBoot::RunBoot(int32_t map, ::ModeType mode, uint64_t seed, int fps) : clock(fps) {
    Debug::console(false);
    // mkdtemp writes the folder's real name over the X's, so it needs a string it can change.
    std::string pattern = (fs::temp_directory_path() / "rushlane-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error_ = "no temporary preferences folder";
        return;
    }
    // Set only once the folder exists, because the destructor deletes whatever dir_ names.
    dir_ = pattern;
    Application::persistentDataPath(dir_.string());
    // Opened in the new, empty folder before any scene loads, so the run starts with no stored
    // progress and does not write to the player's own.
    PlayerPrefs::Open((dir_ / "prefs.sqlite").string());
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    AudioModule::Install(AudioModule::Backend::Null);
    DesktopHost::Install();
    if (SimulatedAdNetwork::ConfigureHeadless("")) {
        error_ = "the simulated ad network refused its settings";
        return;
    }
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::Accept);
    RegisterGameScenes();

    StartScene::ContinueTo(kGarageScene);   // straight through, past the menu
    SceneManager::LoadSceneNow(kStartScene);
    // The limit counts frames: 30 s of game time, or 1800 frames at 60 fps.
    if (!clock.RunUntil([] { return SceneManager::activeSceneName() == kGarageScene; }, 30LL * fps)) {
        error_ = "the game did not reach the garage";
        return;
    }
    MapManager* maps = MapManager::Instance;
    CarManager* cars = CarManager::Instance;
    if (!maps || !cars || map < 0 || static_cast<size_t>(map) >= maps->mapList.size() || cars->cars.empty()) {
        error_ = "no such map or no car";
        return;
    }
    maps->currentMap = &maps->mapList[static_cast<size_t>(map)];
    maps->currentMap->type = mode;
    cars->currentCar = &cars->cars[0];

    const std::string runScene = GarageScene::CurrentRunScene();
    // Registered before Play, so the driver is attached as the run scene loads. The lambda holds
    // references to locals of this constructor, so it is removed below before the result is
    // checked, on success and failure alike.
    const int listener = SceneManager::AddSceneLoaded([&](const std::string& name) {
        if (name != runScene) return;
        driver_ = GameObject::Create("SimDriver")->AddComponent<SimDriver>();
        driver_->script = DriveScript::Constant({1.0f, 0, 0.0f, false});
    });
    // Seeded here and not at the top, so random draws made during the boot do not shift the
    // sequence the run begins with.
    Random::InitState(seed);
    GarageScene::Play();
    const bool loaded = clock.RunUntil([&] { return driver_ && SceneManager::activeSceneName() == runScene; }, 2);
    SceneManager::RemoveSceneLoaded(listener);
    if (!loaded) {
        error_ = "the run scene did not load";
        return;
    }
    // runStart() stays negative until the run is under way. The wait ends after 120 s of game
    // time, 7200 frames at 60 fps.
    if (!clock.RunUntil([&] { return driver_ && driver_->runStart() >= 0; }, 120LL * fps)) error_ = "the run never started";
}

RunBoot::~RunBoot() {
    // The scene's objects go first, while audio and preferences are still there for anything they
    // do as they are destroyed.
    Engine::Get().Reset();
    SimulatedAdNetwork::Reset();
    SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::None);
    AudioModule::Uninstall();
    PlayerPrefs::Close();
    std::error_code ec;
    // Comes after the preferences are closed, as their database lies in this folder. With the
    // error code, a failed removal is ignored and not thrown out of the destructor.
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

int32_t RunBoot::CarsOnRoad() { return PoolW::Instance ? PoolW::Instance->ActiveCount() : 0; }

void RunBoot::TopUpTraffic(int32_t cars) {
    PoolW* pool = PoolW::Instance.get();
    RoadSetting* road = RoadSetting::Instance.get();
    LineCarControl* car = PlayerCar();
    // Two lanes are the least that works: a single one could be the player's own, and the loop
    // below would then skip it for ever.
    if (!pool || !road || !car || road->roadWay.size() < 2) return;
    const Vector3 at = car->transform()->position();
    const auto lanes = static_cast<int32_t>(road->roadWay.size());
    while (CarsOnRoad() < cars) {
        const int32_t lane = placed_ % lanes;
        // Distances run from 80 to 260 in steps of 30. With four lanes and placed_ at 9, the car
        // goes in lane 1 at 80 + 30 * 2 = 140 ahead; as 4 and 7 share no factor, a pairing returns
        // only after 28 turns.
        const float ahead = 80.0f + 30.0f * static_cast<float>(placed_ % 7);
        // Advanced before the lane test, so that a skipped lane leads to the next one and not to
        // the same one again.
        ++placed_;
        const float x = road->roadWay[static_cast<size_t>(lane)];
        if (Mathf::Abs(x - at.x) < kOwnLane) continue;
        CarAI* ai = pool->GetAICar();
        // An exhausted pool ends the call with fewer cars than asked for.
        if (!ai) return;
        ai->BeforeGetObject(static_cast<::Way>(lane), Vector3(x, 0, at.z + ahead), Quaternion::identity());
    }
}
