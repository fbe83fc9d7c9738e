/*
 * Builds the scenes for the traffic tests from code: a segmented road with spawners and triggers,
 * single cars from the traffic templates, and plain boxes as obstacles. SetUp seeds Random, clears
 * the static traffic links and builds the templates that Car then copies. Mode makes the map
 * catalogue on its first call, on a preference store of its own that TearDown closes and deletes.
 * A box from Rider carries a RideAlong, which moves it with the car's ray point in every physics
 * step.
 */
#include "tests/run/TrafficFixture.h"

#include <unistd.h>

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "run/traffic/TrafficLink.h"
#include "run/traffic/TrafficSceneLink.h"
#include "run/road/TriggerNextRoad.h"
#include "scenes/traffic/TrafficTemplates.h"

namespace fs = std::filesystem;

void RideAlong::Place() {
    if (!car) return;
    Vector3 p = transform()->position();
    p.z = car->position().z + dz;
    transform()->position(p);
}

void RideAlong::FixedUpdate() { Place(); }

void TrafficTest::SetUp() {
    EngineTest::SetUp();
    Random::InitState(20240611);
    // The links are static and outlive a test, so a callback left set by an earlier one could
    // still be called here.
    TrafficSceneLink::openAiCarLight = nullptr;
    TrafficLink::carSpeed = nullptr;
    TrafficLink::hideAICar = nullptr;
    TrafficLink::initPool = nullptr;
    TrafficLink::setPlayer = nullptr;
    templates = TrafficTemplates::Build();
}

void TrafficTest::TearDown() {
    EngineTest::TearDown();
    TrafficSceneLink::openAiCarLight = nullptr;
    // The catalogue goes before the store it was made on is closed, the reverse of the order in
    // Mode.
    maps.reset();
    if (!prefsDir.empty()) {
        PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(prefsDir, ec);
    }
    for (int layer = 8; layer < LayerMask::kLayerCount; ++layer) Physics::SetLayerName(layer, "");
}

void TrafficTest::StepThroughLookAhead(const CarAI* car) {
    // The timer `t` grows and then wraps at a look-ahead, so a drop across one step marks it. The
    // 100 steps are 2 s at 50 a second; a car whose timer stands still, such as a normal one, ends
    // in the failure below.
    for (int i = 0; i < 100; ++i) {
        const float before = car->t;
        Step();
        if (car->t < before) return;
    }
    ADD_FAILURE() << "no look-ahead within 2 s";
}

void TrafficTest::Mode(::ModeType mode) {
    if (!maps) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // Process id and test name together keep tests that run side by side out of each other's
        // store. A slash left in the name would have opened a subfolder.
        prefsDir = fs::temp_directory_path() / ("rl-traffic-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(prefsDir);
        fs::create_directories(prefsDir);
        PlayerPrefs::Open((prefsDir / "prefs.sqlite").string());
        LogCapture quiet;   // no sheets here: the maps take their defaults
        maps = std::make_unique<MapManager>();
    }
    maps->currentMap->type = mode;
}

TestRoad TrafficTest::BuildRoad(const TestRoadLayout& layout) {
    TestRoad out;
    Engine& e = Engine::Get();
    e.BeginBuild();

    GameObject* roadRoot = GameObject::Create("Road");
    out.road = roadRoot->AddComponent<RoadSetting>();
    out.road->roadWay = layout.lanes;
    out.road->distance = layout.segmentLength * static_cast<float>(layout.segments);
    for (int i = 0; i < layout.segments; ++i) {
        GameObject* seg = GameObject::Create("Segment" + std::to_string(i));
        seg->transform()->SetParent(roadRoot->transform(), false);
        // With the default layout the segments start at z = 0, 100, 200, 300 and 400, and the
        // trigger sits halfway along its segment, the first at z = 50.
        seg->transform()->localPosition({0.0f, 0.0f, layout.segmentLength * static_cast<float>(i)});
        GameObject* trigger = GameObject::Create("Next");
        trigger->transform()->SetParent(seg->transform(), false);
        trigger->transform()->localPosition({0.0f, 1.0f, layout.segmentLength * 0.5f});
        auto* box = trigger->AddComponent<BoxCollider>();
        box->size({16.0f, 4.0f, 1.0f});
        box->isTrigger(true);
        trigger->AddComponent<TriggerNextRoad>();
        out.road->roads.emplace_back(seg);
        out.segments.push_back(seg);
    }

    out.pool = GameObject::Create("Pool")->AddComponent<PoolW>();

    GameObject* anchor = GameObject::Create("SpawnParent");
    for (size_t lane = 0; lane < layout.lanes.size(); ++lane) {
        GameObject* s = GameObject::Create("Spawn" + std::to_string(lane));
        s->transform()->SetParent(anchor->transform(), false);
        s->transform()->localPosition({layout.lanes[lane], 0.0f, layout.spawnerZ});
        auto* box = s->AddComponent<BoxCollider>();
        box->size(layout.spawnerSize);
        box->center({0.0f, layout.spawnerSize.y * 0.5f, 0.0f});
        box->isTrigger(true);
        auto* spawner = s->AddComponent<SpawnCar>();
        spawner->way = static_cast<::Way>(lane);
        out.spawners.push_back(spawner);
    }
    GameObject* hide = GameObject::Create("HideCar");
    hide->transform()->SetParent(anchor->transform(), false);
    hide->transform()->localPosition({0.0f, 1.0f, layout.hideZ});
    auto* hideBox = hide->AddComponent<BoxCollider>();
    hideBox->size({20.0f, 4.0f, 2.0f});
    hideBox->isTrigger(true);
    out.hide = hide->AddComponent<TriggerHideCar>();
    out.anchor = anchor->AddComponent<SpawnParent>();
    out.anchor->enabled(false);

    e.EndBuild();
    return out;
}

CarAI* TrafficTest::Car(int index, ::Way lane, float z) {
    // Makes a bare road only if none exists yet, so a road from BuildRoad is kept. The x position
    // below still comes from the fixture's own `lanes`, which must then match that layout.
    if (!RoadSetting::Instance) GameObject::Create("Lanes")->AddComponent<RoadSetting>()->roadWay = lanes;
    CarAI* car = Instantiate<CarAI>(templates.at(static_cast<size_t>(index)));
    car->BeforeGetObject(lane, {lanes[static_cast<size_t>(lane)], 0.0f, z}, Quaternion::identity());
    return car;
}

BoxCollider* TrafficTest::Block(const char* name, Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->layer = TrafficTemplates::kLayer;
    go->transform()->position(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    return box;
}

BoxCollider* TrafficTest::Rider(const char* name, const CarAI* car, float x, float dz, Vector3 size) {
    // Height and z come from the ray point, not the car's root, so the box lies at the height the
    // rays start from. The default box is 4 m long: with dz = 10 its near face is 8 m ahead.
    const Vector3 p = car->RayPoint->position();
    BoxCollider* box = Block(name, {x, p.y, p.z + dz}, size);
    auto* ride = box->gameObject()->AddComponent<RideAlong>();
    ride->car = car->RayPoint;
    ride->dz = dz;
    return box;
}
