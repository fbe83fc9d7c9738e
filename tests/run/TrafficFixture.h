#pragma once
// Traffic tests run one fixed step per frame (50 fps) on a seeded Random, over a small test
// road: five segments with their triggers, four lanes (0 and 1 left of x = -1), the pool,
// the spawner anchor with one spawner per lane and the trigger behind the player.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "run/traffic/CarAI.h"
#include "run/road/PoolW.h"
#include "run/road/RoadSetting.h"
#include "run/road/SpawnCar.h"
#include "run/road/SpawnParent.h"
#include "run/road/TriggerHideCar.h"
#include "tests/support/EngineFixture.h"

// Scene data of the test road.
struct TestRoadLayout {
    std::vector<float> lanes{-5.25f, -1.75f, 1.75f, 5.25f};
    int segments = 5;
    float segmentLength = 100.0f;
    float spawnerZ = 150.0f;       // spawner row, ahead of the anchor
    float hideZ = -30.0f;          // trigger behind the player, relative to the anchor
    Vector3 spawnerSize{3.0f, 3.0f, 14.0f};
};

struct TestRoad {
    RoadSetting* road = nullptr;
    std::vector<GameObject*> segments;
    PoolW* pool = nullptr;
    SpawnParent* anchor = nullptr;   // built disabled, as the run scene has it
    std::vector<SpawnCar*> spawners; // index = lane
    TriggerHideCar* hide = nullptr;
};

// Keeps its object at a fixed z offset from a car (x and y stay): an obstacle that rides
// along so the car meets it at its next look-ahead wherever it has got to. Runs before the
// cars in each step.
class RideAlong : public Behaviour {
public:
    Ref<Transform> car;
    float dz = 0.0f;
    int ExecutionOrder() const override { return -10; }
    void FixedUpdate() override;
    void Place();
};

class TrafficTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One fixed step per frame.
    void Step(int steps = 1) { stepper.Step(steps); }
    void Seconds(float s) { Step(static_cast<int>(s * 50.0f + 0.5f)); }
    // Steps until the sport car's look-ahead timer wraps: through its next look-ahead.
    void StepThroughLookAhead(const CarAI* car);

    // The current map's mode, through a catalogue made on first use.
    void Mode(::ModeType mode);

    TestRoad BuildRoad(const TestRoadLayout& layout = {});

    // A copy of traffic template `index` (0, 1 normal; 2, 3 sport; 4, 5 long), placed in
    // `lane` at z with BeforeGetObject.
    CarAI* Car(int index, ::Way lane, float z = 0.0f);
    // A static box on the traffic layer.
    static BoxCollider* Block(const char* name, Vector3 position, Vector3 size);
    // A box riding `dz` ahead of (or behind) `car`, in lane x.
    BoxCollider* Rider(const char* name, const CarAI* car, float x, float dz, Vector3 size = {2.0f, 1.5f, 4.0f});

    std::vector<Template> templates;
    std::vector<float> lanes = TestRoadLayout{}.lanes;
    HeadlessDriver stepper{50};

private:
    std::filesystem::path prefsDir;
    std::unique_ptr<MapManager> maps;
};
