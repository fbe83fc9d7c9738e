#include "app/RunRecorder.h"

#include <algorithm>
#include <limits>

#include "app/ReplayStore.h"
#include "app/SimDriver.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/CarManager.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "progress/PlayerManager.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/input/InputSystem.h"
#include "run/car/LineCarControl.h"
#include "scenes/start/GarageScene.h"

namespace {
// A frame line is at least this long: a recording stops growing before its file would
// pass the store's cap.
constexpr size_t kMinFrameBytes = 24;

}  // namespace

// Counts the run's physics steps and sees the prompts as each frame's updates begin, so
// an answer given during the frame shows at its end.
class RunRecorderProbe : public StepCounter {
public:
    int promptsAtStart = 0;
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void Update() override { promptsAtStart = SimDriver::PromptState(); }
};

namespace {
std::shared_ptr<::GameController> CurrentRun() {
    return GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
}

// The stored best of a mode; nullopt for a mode that keeps none.
std::optional<int32_t> StoredBest(const std::string& mode) {
    const PlayerManager* pm = PlayerManager::Instance;
    if (!pm) return std::nullopt;
    if (mode == ToString(::ModeType::One)) return pm->Score0();
    if (mode == ToString(::ModeType::Two)) return pm->Score1();
    if (mode == ToString(::ModeType::Timer)) return pm->Score2();
    return std::nullopt;
}
}  // namespace

RunRecorder::RunRecorder(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    loading_ = SceneManager::AddSceneLoading([this](const std::string&) {
        random_ = Random::Save();
        clock_ = Time::Save();
        profile_ = PlayerPrefs::All();
    });
    listener_ = SceneManager::AddSceneLoaded([this](const std::string& name) { Start(name); });
}

RunRecorder::~RunRecorder() {
    SceneManager::RemoveSceneLoaded(listener_);
    SceneManager::RemoveSceneLoading(loading_);
}

void RunRecorder::Start(const std::string& scene) {
    rec_.reset();
    const MapManager* maps = MapManager::Instance;
    const CarManager* cars = CarManager::Instance;
    if (scene != GarageScene::CurrentRunScene() || !maps || !maps->currentMap || !cars || !cars->currentCar) return;
    Replay r;
    r.game = RUSHLANE_VERSION;
    r.run.map = static_cast<int>(maps->currentMap - maps->mapList.data());
    r.run.mode = std::string(ToString(maps->currentMap->type));
    r.run.car = static_cast<int>(cars->currentCar - cars->cars.data());
    r.run.seed = Random::seed();
    r.run.untilCrash = true;   // played until the crash the recording ends at
    r.random = random_;
    r.clock = clock_;
    r.driver = "player";
    r.profile = profile_;
    r.car = RunFigures::CarState(*cars->currentCar);
    rec_ = std::move(r);
    scene_ = scene;
    skip_ = true;
    frames_ = 0;
    runStart_ = -1.0;
    tally_ = {};
    bestBefore_ = StoredBest(rec_->run.mode).value_or(0);
    steps_ = GameObject::Create("RunRecorderProbe")->AddComponent<RunRecorderProbe>();
}

void RunRecorder::EndOfFrame() {
    if (!rec_) return;
    if (skip_) {
        skip_ = false;
        return;
    }
    std::shared_ptr<::GameController> run = CurrentRun();
    LineCarControl* car = run ? run->lineCarControl.get() : nullptr;
    if (SceneManager::activeSceneName() != scene_ || !run || !car || !steps_ ||
        rec_->frames.size() >= ReplayStore::kMaxBytes / kMinFrameBytes) {
        rec_.reset();   // left, or longer than a kept run may be
        return;
    }
    ++frames_;
    CarInput c;
    if (const InputSystem* input = InputSystem::Instance.get()) {
        c.steer = std::clamp(input->steerInput, -1.0f, 1.0f);   // the car's Move clamps it the same
        c.motor = std::clamp(input->motorInput, 0.0f, 1.0f);
        c.brake = input->handBrake != 0 ? 1 : 0;
    }
    c.boost = run->useFull;
    c.answered = steps_->promptsAtStart != 0 && SimDriver::PromptState() != steps_->promptsAtStart;
    rec_->frames.push_back({Time::unscaledDeltaTimeNs(), std::nullopt, c});

    // Counted as the headless runner counts, from the frame after the countdown's end.
    if (runStart_ < 0) {
        if (run->start) runStart_ = run->starTime;
        return;
    }
    const double t = Time::time() - runStart_;
    const bool over = GameMgr::Instance && GameMgr::Instance->over;
    if (!over) {
        tally_.maxSpeed = std::max(tally_.maxSpeed, car->CurrentSpeed);
        tally_.crashTime.reset();   // continued
    } else if (!tally_.crashTime) {
        tally_.crashTime = t;
        tally_.crashGear = car->m_GearNum;
    }
    if (over && RunFigures::OverPageUp())
        Finish(true);
    else if (t >= SimOptions::kUntilCrashLimit)
        Finish(false);
}

void RunRecorder::Finish(bool crashed) {
    // The frame the run scene was asked for in comes before the recording's first.
    rec_->result = RunFigures::Of(tally_, crashed, steps_->steps, frames_ + 1);
    const std::optional<int32_t> best = StoredBest(rec_->run.mode);
    const std::filesystem::path data = dataDir_.empty() ? std::filesystem::path(Application::persistentDataPath()) : dataDir_;
    lastError_ = ReplayStore::Keep(*rec_, data, best && *best > bestBefore_);
    if (!lastError_.empty()) Debug::LogWarning("rushlane: the run's replay was not kept: " + lastError_);
    rec_.reset();
}
