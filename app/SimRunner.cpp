#include "app/SimRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DriveScript.h"
#include "app/HeadlessLaunch.h"
#include "app/JsonFloat.h"
#include "app/OutsideAnswers.h"
#include "app/Replay.h"
#include "app/RunFigures.h"
#include "app/SimDriver.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/math/NumberFormat.h"
#include "platform/math/Random.h"
#include "progress/AdGetType.h"
#include "progress/CarManager.h"
#include "progress/GameContext.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "progress/PlayerManager.h"
#include "progress/TruncateToInt.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "run/road/SpawnParent.h"
#include "scenes/start/GameScenes.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/StartScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/run/OverViewPresenter.h"

namespace {
namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

// Virtual seconds a stage may take before the runner gives up on it.
constexpr double kBootLimit = 30.0;
constexpr double kStartLimit = 120.0;   // fly-in, reminder and countdown
// A continue waits this long (real, virtual seconds) for its rewarded advertisement.
constexpr double kContinueLimit = 60.0;
// How long (virtual seconds) the game-over screen may take to put up its page.
constexpr double kOverLimit = 30.0;

int Bad(const std::string& message) {
    std::fprintf(stderr, "rushlane sim: %s\n", message.c_str());
    return 2;
}

std::optional<DriveScript> ScriptFor(const std::string& driver, std::string& error) {
    if (driver == "idle") return DriveScript::Constant({});
    if (driver == "throttle") return DriveScript::Constant({1.0f, 0, 0.0f, false});
    if (driver == "autopilot") return DriveScript::Constant({});   // the autopilot drives instead
    return DriveScript::Load(driver.substr(std::string("script:").size()), error);
}

// Writes a recorded profile into the fresh preferences a replay runs on.
void RestoreProfile(const std::map<std::string, PlayerPrefs::Value>& profile) {
    for (const auto& [key, value] : profile) {
        if (auto* i = std::get_if<int32_t>(&value)) PlayerPrefs::SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
        else PlayerPrefs::SetString(key, std::get<std::string>(value));
    }
}

// A run's figures without the time the machine took to compute them.
nlohmann::json Figures(nlohmann::json figures) {
    figures.erase("wall_ms");
    return figures;
}
}  // namespace

int SimRunner::Run() {
    const auto wallStart = WallClock::now();
    std::string error;
    // A replay brings its own run choices; the recording and its output stay the caller's.
    std::optional<Replay> replay;
    if (!options_.replay.empty()) {
        replay = Replay::Load(options_.replay, error);
        if (!replay) return Bad(error);
        SimOptions played = replay->run;
        played.record = options_.record;
        played.replay = options_.replay;
        played.events = options_.events;
        played.driver = "idle";   // the recorded controls drive
        options_ = played;
    }
    const SimOptions& o = options_;
    std::optional<Replay> recording;
    if (!o.record.empty()) {
        // Said before the run rather than after it: a long run should not be lost.
        std::error_code ec;
        const fs::path folder = fs::absolute(o.record, ec).parent_path();
        if (ec || !fs::is_directory(folder, ec)) return Bad("--record '" + o.record + "': its folder does not exist");
        if (fs::is_directory(o.record, ec)) return Bad("--record '" + o.record + "' is a folder, not a file");
        recording.emplace();
        recording->game = RUSHLANE_VERSION;
        recording->run = o;
        recording->driver = replay ? replay->driver : o.driver;
    }

    std::optional<DriveScript> script = ScriptFor(o.driver, error);
    if (!script) return Bad(error);
    const std::optional<::ModeType> mode = ParseModeType(o.mode);
    if (!mode) return Bad("unknown mode '" + o.mode + "'");

    // A launch as `rushlane ui` boots; a replay starts from the profile it recorded, and a
    // recording keeps the profile the run starts from.
    HeadlessLaunch launch;
    if (std::string bad = launch.Start(o, drawn, [&] {
            if (replay) RestoreProfile(replay->profile);
            if (recording) recording->profile = PlayerPrefs::All();
        });
        !bad.empty())
        return Bad(bad);
    HeadlessDriver clock(o.fps);
    auto finish = [&](int code) {
        launch.Finish();
        return code;
    };

    StartScene::ContinueTo(kGarageScene);   // straight through, past the menu
    SceneManager::LoadSceneNow(kStartScene);
    if (!clock.RunUntil([] { return SceneManager::activeSceneName() == kGarageScene; },
                        static_cast<int64_t>(kBootLimit * o.fps))) {
        std::fprintf(stderr, "rushlane sim: the game did not reach the garage\n");
        return finish(1);
    }

    // The choices a player makes in the garage and on the map page.
    MapManager* maps = MapManager::Instance;
    CarManager* cars = CarManager::Instance;
    if (!maps || !cars) {
        std::fprintf(stderr, "rushlane sim: the game context made no catalogue\n");
        return finish(1);
    }
    if (o.map < 0 || o.map >= static_cast<int>(maps->mapList.size()))
        return finish(Bad("no map " + std::to_string(o.map) + " (there are " + std::to_string(maps->mapList.size()) + ")"));
    if (o.car < 0 || o.car >= static_cast<int>(cars->cars.size()))
        return finish(Bad("no car " + std::to_string(o.car) + " (there are " + std::to_string(cars->cars.size()) + ")"));
    maps->currentMap = &maps->mapList[static_cast<size_t>(o.map)];
    maps->currentMap->type = *mode;
    cars->currentCar = &cars->cars[static_cast<size_t>(o.car)];
    if (recording) recording->car = RunFigures::CarState(*cars->currentCar);

    // The run scene gets the runner's driver before anything in it starts.
    Ref<SimDriver> driver;
    Ref<StepCounter> counter;
    bool loadFrame = false;
    const std::string runScene = GarageScene::CurrentRunScene();
    int listener = SceneManager::AddSceneLoaded([&](const std::string& name) {
        if (name != runScene) return;
        driver = GameObject::Create("SimDriver")->AddComponent<SimDriver>();
        driver->script = *script;
        driver->autopilot = o.driver == "autopilot";
        if (recording) driver->recording = &recording->frames;
        if (replay) driver->playback = &replay->frames;
        counter = GameObject::Create("StepCounter")->AddComponent<StepCounter>();
        if (o.noTraffic)
            for (SpawnParent* anchor : FindObjectsOfType<SpawnParent>(true)) anchor->spawnCars.clear();
        loadFrame = true;   // this frame is not the run's: its end is not the first recorded one
        if (onRunSceneLoaded) onRunSceneLoaded();
    });
    // A window recording picks up where the engine's random source and clock stood as
    // its run scene began to load.
    int loading = SceneManager::AddSceneLoading([&](const std::string& name) {
        if (name != runScene || !replay) return;
        if (replay->random) Random::Restore(*replay->random);
        if (replay->clock) Time::Restore(*replay->clock);
    });
    clock.afterFrame = [&] {
        if (driver && !loadFrame) driver->EndOfFrame();
        loadFrame = false;
        return afterFrame ? afterFrame() : true;
    };
    clock.frameNs = [&] {
        const int64_t recorded = driver ? driver->NextFrameNs() : 0;
        return recorded > 0 ? recorded : (frameNs ? frameNs() : 0);
    };
    Random::InitState(o.seed);
    GarageScene::Play();
    const int64_t bootFrames = clock.frames();
    auto left = [&] {
        std::fprintf(stderr, "rushlane: the run was left before its end\n");
        return finish(0);
    };
    if (!clock.RunUntil([&] { return driver && SceneManager::activeSceneName() == runScene; }, 2)) {
        SceneManager::RemoveSceneLoaded(listener);
        SceneManager::RemoveSceneLoading(loading);
        if (clock.stopped()) return left();
        std::fprintf(stderr, "rushlane sim: the run scene %s did not load\n", runScene.c_str());
        return finish(1);
    }
    SceneManager::RemoveSceneLoaded(listener);
    SceneManager::RemoveSceneLoading(loading);

    GameMgr* mgr = GameMgr::Instance;
    auto controller = [&] { return mgr ? mgr->GameController.lock() : nullptr; };
    if (!clock.RunUntil([&] { return driver && driver->runStart() >= 0; }, static_cast<int64_t>(kStartLimit * o.fps))) {
        if (clock.stopped()) return left();
        std::fprintf(stderr, "rushlane sim: the run never started (no car, or the countdown never ended)\n");
        return finish(1);
    }

    // The run, until its time is up or a crash is not continued.
    RunTally tally;
    bool crashed = false;
    int continuesLeft = o.continues;
    std::optional<double> continueDeadline;
    double overDeadline = 0.0;
    const double limit = o.untilCrash ? SimOptions::kUntilCrashLimit : o.seconds;
    for (;;) {
        clock.Step();
        if (clock.stopped()) return left();
        std::shared_ptr<::GameController> run = controller();
        LineCarControl* car = run ? run->lineCarControl.get() : nullptr;
        if (!run || !car || !driver) {
            std::fprintf(stderr, "rushlane sim: the run ended without a result\n");
            return finish(1);
        }
        const double t = driver->RunSeconds();
        if (onRunFrame) onRunFrame(t);
        if (!mgr->over) tally.maxSpeed = std::max(tally.maxSpeed, car->CurrentSpeed);
        if (mgr->over) {
            if (!tally.crashTime) {
                tally.crashTime = t;
                tally.crashGear = car->m_GearNum;   // the gauges wind down through the slide
                overDeadline = clock.seconds() + kOverLimit;
            }
            // A player reads the game-over screen once it is up; an answer before that
            // would skip its crediting.
            if (!RunFigures::OverPageUp() && clock.seconds() <= overDeadline) continue;
            if (!continueDeadline && continuesLeft > 0 && GameContext::gameContext) {
                // As the game-over screen's continue button: a rewarded ad whose reward
                // continues the run.
                --continuesLeft;
                continueDeadline = clock.seconds() + kContinueLimit;
                const OverViewPresenter* over = PanelBase<OverViewPresenter>::Instance.get();
                if (over && over->btnFree && over->btnFree->gameObject()->activeInHierarchy())
                    over->btnFree->onClick.Invoke();
                else
                    GameContext::gameContext->WatchVedio(AdGetType::GetLifeInGame);
            } else if (!continueDeadline || clock.seconds() > *continueDeadline) {
                crashed = true;
                break;
            }
        } else if (continueDeadline) {
            continueDeadline.reset();   // continued
            tally.crashTime.reset();
        }
        if (t >= limit) {
            if (o.untilCrash)
                Debug::Log("rushlane sim: no crash within " + NumberFormat::Float(static_cast<float>(limit)) +
                           " s: --until-crash stops there");
            break;
        }
    }

    // A run whose time ran out while a continue was still on its way has crashed all the same.
    crashed = crashed || mgr->over;
    nlohmann::json out = RunFigures::Of(tally, crashed, counter ? counter->steps : 0, clock.frames() - bootFrames);
    out["wall_ms"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::now() - wallStart).count();
    std::printf("%s\n", out.dump().c_str());
    std::fflush(stdout);
    OutsideAnswers::LetLand(clock);
    int code = 0;
    if (replay && (driver->divergence || Figures(out) != Figures(replay->result))) {
        std::fprintf(stderr, "rushlane sim: the replay did not end as its recording did (recorded %s)\n",
                     Figures(replay->result).dump().c_str());
        code = 1;
    }
    if (recording) {
        recording->result = out;
        if (std::string bad = recording->Save(o.record); !bad.empty()) {
            std::fprintf(stderr, "rushlane sim: %s\n", bad.c_str());
            code = 1;
        }
    }
    return finish(code);
}
