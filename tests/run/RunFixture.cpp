/*
 * Sets up what a run test needs: a car built in code, scripted input, traffic cars, and hooks that
 * record what the game reports. SetUp opens a private store and creates the managers before it
 * connects the links; TearDown undoes this. SpawnCar supplies the car that StartRun takes, and
 * StartRun registers a controller and adds the loop object that holds it. Traffic speeds set by
 * SpawnTrafficCar reach the game through the carSpeed hook.
 */
#include "tests/run/RunFixture.h"

#include <unistd.h>

#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrectionCurves.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "run/controller/AchievementUnlock.h"
#include "run/traffic/TrafficLink.h"

namespace fs = std::filesystem;

// A negative timer means idle. Otherwise it counts down and sets changeGearing once, on the frame
// that takes it below zero: 0.5 with steps of 0.2 goes 0.3, 0.1, -0.1 and fires on the third.
void TestHands::Update() {
    if (timer < 0.0f) return;
    timer -= Time::deltaTime();
    if (timer < 0.0f)
        if (auto* car = GetComponent<LineCarControl>()) car->changeGearing = true;
}

void TestInput::FixedUpdate() {
    if (lineCarControl) lineCarControl->Move(steer, throttle, brake);
}

// Unlike FixedUpdate, this passes no steering; throttle and brake still reach the car as the test
// set them.
void TestInput::OverUpdate() {
    ++overUpdates;
    if (lineCarControl) lineCarControl->Move(0.0f, throttle, brake);
}

namespace {
GameObject* Child(GameObject* parent, const std::string& name, Vector3 local) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->localPosition(local);
    return go;
}

GameObject* BoxChild(GameObject* parent, const std::string& name, Vector3 local, Vector3 size,
                     const std::shared_ptr<Material>& material) {
    GameObject* go = Child(parent, name, local);
    go->AddComponent<MeshFilter>(Mesh::Box(size));
    go->AddComponent<MeshRenderer>(material);
    return go;
}
}  // namespace

// The parts are copied into the builder, which runs again for each car made and may outlive the
// caller's argument.
Template TestCarTemplate(TestCarParts parts) {
    return Template{parts.moto ? "TestMoto" : "TestCar", [parts]() -> GameObject* {
        static const std::shared_ptr<Material> paint = Material::Create(Color(0.8f, 0.1f, 0.1f, 1), "TestPaint");
        static const std::shared_ptr<Material> dark = Material::Create(Color(0.1f, 0.1f, 0.1f, 1), "TestTyre");
        GameObject* root = GameObject::Create("TestCar");
        root->tag = "Player";
        root->AddComponent<Rigidbody>();
        auto* box = root->AddComponent<BoxCollider>();
        box->size(parts.moto ? Vector3(0.8f, 1.4f, 2.2f) : Vector3(1.9f, 1.4f, 4.4f));
        // Half of the 1.4 height, which puts the bottom of the box at the root's own level.
        box->center(Vector3(0, 0.7f, 0));

        GameObject* body = BoxChild(root, "Body", Vector3::zero(), Vector3(1.9f, 1.0f, 4.4f), paint);
        GameObject* frontLight = Child(body, "Light", Vector3(0, 0.5f, 2.2f));
        Child(root, "Light", Vector3(0, 0.3f, -2.2f));
        GameObject* rear = Child(body, "RearLight", Vector3(0, 0.5f, -2.2f));
        GameObject* mirror = Child(body, "BackCamera", Vector3(0, 1.2f, 0.5f));

        GameObject* f1 = Child(root, "CameraFollow1", Vector3(-0.35f, 1.1f, 0.2f));
        GameObject* f2 = Child(root, "CameraFollow2", Vector3(0, 2.2f, -6.0f));
        GameObject* f3 = Child(root, "CameraFollow3", Vector3(0, 3.5f, -9.0f));
        // The camera hangs three levels below the first follow point with zero offsets, so it
        // starts exactly there. Container and rig are handed to the car as separate transforms.
        GameObject* container = Child(f1, "CameraContnier", Vector3::zero());
        GameObject* rig = Child(container, "CameraRig", Vector3::zero());
        GameObject* lens = Child(rig, "Lens", Vector3::zero());
        lens->AddComponent<Camera>();
        auto* grade = lens->AddComponent<ColorCorrectionCurves>();
        grade->enabled(false);

        GameObject* left = Child(root, "LeftSkid", Vector3(-0.8f, 0, -1.4f));
        GameObject* right = Child(root, "RightSkid", Vector3(0.8f, 0, -1.4f));
        // Order is front left, front right, rear left, rear right. Each 0.6 high box is centred at
        // 0.3, so it touches the root's level.
        std::vector<Ref<Transform>> wheels;
        for (Vector3 at : {Vector3(-0.8f, 0.3f, 1.4f), Vector3(0.8f, 0.3f, 1.4f), Vector3(-0.8f, 0.3f, -1.4f),
                           Vector3(0.8f, 0.3f, -1.4f)})
            wheels.push_back(BoxChild(root, "Wheel", at, Vector3(0.3f, 0.6f, 0.6f), dark)->transform());
        GameObject* speedNeedle = Child(body, "SpeedPointer", Vector3(0, 0.9f, 1.0f));
        speedNeedle->transform()->localEulerAngles(Vector3(0, 0, 90));
        GameObject* revNeedle = Child(body, "GearPointer", Vector3(0.2f, 0.9f, 1.0f));
        GameObject* flame = Child(root, "Flame", Vector3(0, 0.4f, -2.3f));
        flame->SetActive(false);

        auto* engine = root->AddComponent<TestEngineSound>();
        engine->source = root->AddComponent<AudioSource>();
        if (parts.hands) root->AddComponent<TestHands>();
        Ref<StartCameraAniLink> startCamera;
        if (parts.startCamera) startCamera = Child(root, "StartCamera", Vector3(0, 5, -20))->AddComponent<TestStartCamera>();
        auto* zone = Child(body, "FrontZone", Vector3(0, 0.7f, 2.6f))->AddComponent<TestFrontZone>();
        auto* star = Child(body, "SideStar", Vector3(1.1f, 0.7f, 0))->AddComponent<TestSideStar>();
        star->go = Child(root, "Spark", Vector3::zero());

        auto* car = root->AddComponent<LineCarControl>();
        car->isMoto = parts.moto;
        car->Body = body->transform();
        car->rearLight = rear;
        car->backCamera = mirror;
        car->cameraFollow1 = f1->transform();
        car->cameraFollow2 = f2->transform();
        car->cameraFollow3 = f3->transform();
        car->cameraContnier = container->transform();
        car->cameraTransform = rig->transform();
        car->simpleColorCorrection = grade;
        car->startCameraAni = startCamera;
        car->leftSkid = left->AddComponent<LineWheel>();
        car->rightSkid = right->AddComponent<LineWheel>();
        car->wheelMesh = wheels;
        car->speedPointer = speedNeedle->transform();
        car->gearPointer = revNeedle->transform();
        car->flame = flame;
        car->tsf = zone;
        car->ts = {star};
        car->pitch = 0.3f;
        // Starts at 0 and ends at 0, so the curve is flat and reads 0 throughout.
        car->bodyAnimationCurve = AnimationCurve::EaseInOut(0, 0, 1, 0);
        (void)frontLight;
        return root;
    }};
}

void RunTest::SetUp() {
    EngineTest::SetUp();
    Random::InitState(8);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id together keep parallel runs apart. Parameterised names
    // contain slashes, which would turn one folder into nested ones, so they are replaced.
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("rl-run-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    PlayerPrefs::Open((dir / "prefs.sqlite").string());

    data = std::make_unique<GameDataGet>();
    carManager = std::make_unique<CarManager>();
    playerManager = std::make_unique<PlayerManager>();
    setManager = std::make_unique<SetManager>();
    mapManager = std::make_unique<MapManager>();
    gameMgr = std::make_unique<GameMgr>();

    HudLink::current = &hud;
    PauseLink::current = &pause;
    OverLink::current = &over;
    TrafficLink::carSpeed = [this](GameObject* car) {
        auto it = trafficSpeeds.find(car);
        return it == trafficSpeeds.end() ? 0.0f : it->second;
    };
    // Records the car and only switches it off, so a test can still inspect it afterwards.
    TrafficLink::hideAICar = [this](GameObject* car) {
        returnedToPool.push_back(car);
        car->SetActive(false);
    };
    AchievementUnlock::report = [this](const std::string& id) { reportedAchievements.push_back(id); };
}

// The engine goes first, while the managers and hooks are still there for anything it tears down.
// The hooks are then cleared because they refer to this fixture, the managers go in reverse order
// of creation, and the store is closed before its folder is deleted.
void RunTest::TearDown() {
    EngineTest::TearDown();
    HudLink::current = nullptr;
    PauseLink::current = nullptr;
    OverLink::current = nullptr;
    TrafficLink::carSpeed = nullptr;
    TrafficLink::hideAICar = nullptr;
    AchievementUnlock::report = nullptr;
    gameMgr.reset();
    mapManager.reset();
    setManager.reset();
    playerManager.reset();
    carManager.reset();
    data.reset();
    PlayerPrefs::Close();
    fs::remove_all(dir);
}

LineCarControl* RunTest::SpawnCar(TestCarParts parts, Vector3 position) {
    input = GameObject::Create("Input")->AddComponent<TestInput>();
    GameObject* go = Instantiate(TestCarTemplate(parts), position, Quaternion::identity());
    auto* car = go->GetComponent<LineCarControl>();
    input->lineCarControl = car;
    // Fixed figures set after instantiation, so they replace whatever the car was created with.
    // Acc and acc are two separate fields and both get a value.
    car->MaxSpeed = 200.0f;
    car->Acc = 8.0f;
    car->acc = 8.0f;
    car->Brake = 12.0f;
    car->Fuel = 5.0f;
    return car;
}

// The mode is set and the controller registered before InitPlayer runs. If a countdown is then
// waiting, FinishCountdown ends it; if not, StartGame is called directly. FinishCountdown is
// called either way, so it has to accept having nothing to finish. The loop object is added last,
// once the run has been started.
std::shared_ptr<GameController> RunTest::StartRun(LineCarControl* car, ::ModeType mode) {
    SetMode(mode);
    auto gc = std::make_shared<GameController>();
    gameMgr->GameController = gc;
    gc->lineCarControl = car;
    gc->InitPlayer();
    if (!pause.countdown) gc->StartGame();   // as the fly-in does when it ends
    pause.FinishCountdown();
    loop = GameObject::Create("RunLoop")->AddComponent<TestRunLoop>();
    loop->controller = gc;
    return gc;
}

// Kinematic, so the physics leave it where it was put: speed is just the number handed to the game
// through carSpeed, and a test that wants the car moved has to move it.
GameObject* RunTest::SpawnTrafficCar(Vector3 position, float speed, Vector3 forward) {
    GameObject* go = GameObject::Create("Traffic");
    go->tag = "AI";
    go->transform()->position(position);
    go->transform()->rotation(Quaternion::LookRotation(forward));
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(Vector3(1.9f, 1.4f, 4.4f));
    box->center(Vector3(0, 0.7f, 0));
    trafficSpeeds[go] = speed;
    return go;
}
