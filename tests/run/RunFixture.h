#pragma once
// A run without its screens: a fresh preference store, the game-data singletons, GameMgr,
// recording stand-ins for the screens, the driving input, the hands and the engine sound,
// and a procedural test car. The engine runs at 50 frames a second, so every frame is
// exactly one physics step.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/HeadlessDriver.h"
#include "progress/CarManager.h"
#include "progress/GameDataGet.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "progress/SetManager.h"
#include "run/car/CarPartLinks.h"
#include "run/input/DrivingInputLink.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "run/controller/RunScreenLinks.h"
#include "tests/support/EngineFixture.h"

// --- stand-ins for the parts around the car ---

class TestEngineSound : public LineCarAudioLink {
public:
    struct Change {
        int32_t gear;
        bool up;
    };
    std::vector<Change> changes;
    void OnGearChange(int32_t gear, bool up) override { changes.push_back({gear, up}); }
};

// Paces a shift like the cockpit hands: the body bob starts 0.25 s after ChangeGear.
class TestHands : public HandAniControllerLink {
public:
    int calls = 0;
    float timer = -1.0f;
    void ChangeGear() override {
        ++calls;
        timer = 0.25f;
    }
    void Update() override;
};

class TestStartCamera : public StartCameraAniLink {
public:
    std::vector<int32_t> started;
    void StartAni(int32_t cameraPoint) override { started.push_back(cameraPoint); }
};

class TestFrontZone : public TriggerStarFontLink {};
class TestSideStar : public TriggerStarLink {};

// Pedals and steering held as set, fed to the car every physics step.
class TestInput : public DrivingInputLink {
public:
    float steer = 0.0f;
    float throttle = 0.0f;
    int32_t brake = 0;
    int overUpdates = 0;
    void FixedUpdate() override;
    void OverUpdate() override;
};

// Runs the controller the way GamePlay does, without needing a scene.
class TestRunLoop : public Behaviour {
public:
    std::shared_ptr<GameController> controller;
    void FixedUpdate() override {
        if (controller) controller->GameUpdate();
    }
    void LateUpdate() override {
        if (controller) controller->ChangeCameraPosition();
    }
};

class RecordingHud : public HudLink {
public:
    int32_t score = 0;
    float speed = 0, distance = 0, highSpeed = 0, comboFill = -1, errorRoad = 0, fuel = -1;
    bool highSpeedShown = false, overTakeShown = false;
    int32_t combo = 1;
    std::vector<float> comboFills;
    std::vector<std::pair<bool, std::string>> overTakeScores;
    std::string timeText, gearText;
    int infoPanelShows = 0;
    int timeBoxCalls = 0;
    bool timeBoxShown = false;

    void UpdateScore(int32_t s) override { score = s; }
    void UpdateCurrentSpeed(float kmh) override { speed = kmh; }
    void UpdateDistance(float km) override { distance = km; }
    void UpdateHighSpeed(float s) override { highSpeed = s; }
    void ShowOrHideHighSpeed(bool show) override { highSpeedShown = show; }
    void UpdateComboTime(float fill) override {
        comboFill = fill;
        comboFills.push_back(fill);
    }
    void ShowOrHideOverTake(bool isShow, int32_t c) override {
        overTakeShown = isShow;
        combo = c;
    }
    void ShowOverTakeScore(bool isRight, const std::string& points) override {
        overTakeScores.emplace_back(isRight, points);
    }
    void UpdateErrorRoad(float s) override { errorRoad = s; }
    void ShowInfoPanel() override { ++infoPanelShows; }
    void SetTimeText(const std::string& text) override { timeText = text; }
    void SetCurrentGear(const std::string& text) override { gearText = text; }
    void SetTimeBoxShown(bool shown) override {
        ++timeBoxCalls;
        timeBoxShown = shown;
    }
    void UpdateImgFull(float f) override { fuel = f; }
};

class RecordingPause : public PauseLink {
public:
    int pauses = 0, resumes = 0, defControllers = 0, reminders = 0;
    std::vector<TStype> tips;
    std::function<void()> countdown;   // the running countdown's callback

    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    void SetDefController() override { ++defControllers; }
    void CreateFristTs(TStype ts) override { tips.push_back(ts); }
    void CreateReminder() override { ++reminders; }
    void ShowCountdown(std::function<void()> done) override { countdown = std::move(done); }
    // Ends the countdown now, as the pause screen does after its 2 s.
    void FinishCountdown() {
        auto done = std::move(countdown);
        countdown = nullptr;
        if (done) done();
    }
};

class RecordingOver : public OverLink {
public:
    std::vector<OverRecord> shown;
    int hiddenForContinue = 0;
    void ShowPanel(const OverRecord& record) override { shown.push_back(record); }
    void HideForContinue() override { ++hiddenForContinue; }
};

// --- the test car ---

struct TestCarParts {
    bool moto = false;
    bool hands = true;
    bool startCamera = true;
};

// A procedural car: a box body with its front light, three camera mounts, a camera
// container holding the rig and the lens (camera and colour correction), two skid
// emitters, four wheel meshes, the engine sound and (optionally) the hands.
Template TestCarTemplate(TestCarParts parts = {});

class RunTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the car (and the driving input) at `position`.
    LineCarControl* SpawnCar(TestCarParts parts = {}, Vector3 position = Vector3::zero());
    // A run controller for `car` in `mode`, set up and registered with GameMgr the way the
    // scene does it; the fly-in is skipped and the countdown finished, so the run is on.
    std::shared_ptr<GameController> StartRun(LineCarControl* car, ::ModeType mode = ::ModeType::One);
    // A traffic car: a box tagged "AI" with its own speed (m/s), facing `forward`.
    GameObject* SpawnTrafficCar(Vector3 position, float speed, Vector3 forward = Vector3::forward());

    void Steps(int n) { driver50.Step(n); }
    void SetMode(::ModeType mode) { mapManager->currentMap->type = mode; }

    HeadlessDriver driver50{50};
    std::filesystem::path dir;
    std::unique_ptr<GameDataGet> data;
    std::unique_ptr<CarManager> carManager;
    std::unique_ptr<PlayerManager> playerManager;
    std::unique_ptr<SetManager> setManager;
    std::unique_ptr<MapManager> mapManager;
    std::unique_ptr<GameMgr> gameMgr;

    RecordingHud hud;
    RecordingPause pause;
    RecordingOver over;
    TestInput* input = nullptr;
    TestRunLoop* loop = nullptr;
    std::map<GameObject*, float> trafficSpeeds;
    std::vector<std::string> reportedAchievements;
    std::vector<GameObject*> returnedToPool;
};
