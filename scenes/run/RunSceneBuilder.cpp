#include "scenes/run/RunSceneBuilder.h"

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "run/triggers/AddTime.h"
#include "run/controller/GamePlay.h"
#include "run/road/PoolW.h"
#include "run/road/RoadSetting.h"
#include "run/car/Skidmarks.h"
#include "run/road/SpawnCar.h"
#include "run/road/SpawnParent.h"
#include "run/road/SpawnTime.h"
#include "run/road/TriggerHideCar.h"
#include "run/triggers/TriggerScore.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/run/PolicePlacement.h"
#include "scenes/run/RoadLayout.h"
#include "scenes/run/RoadSegment.h"
#include "scenes/run/RunEffects.h"
#include "scenes/run/RunScreens.h"
#include "scenes/run/TrafficPaint.h"

using namespace RoadLayout;
using ModelParts::Node;
using ModelParts::Shape;

namespace {
// The chase mount looks down the road from 7 m up.
constexpr float kChasePitch = 18.0f;
// The overtake trigger: a car that leaves it counts as passed. Wide enough for the
// neighbouring lanes, a little longer than a car.
const Vector3 kOvertakeZone{9.0f, 2.0f, 6.0f};
// 3 m across in a 3.5 m lane, so the volumes of neighbouring spawners stay half a metre apart.
const Vector3 kSpawnerVolume{3.0f, 3.0f, 14.0f};

void SkyAndSun(const MapLook& look) {
    RenderSettings::fog(true);
    // Fog and sky share one colour, so the far end of the road fades into the sky without a
    // visible edge.
    RenderSettings::fogColor(look.sky);
    RenderSettings::skyColor(look.sky);
    RenderSettings::fogStart(look.fogStart);
    RenderSettings::fogEnd(look.fogEnd);
    RenderSettings::ambientLight(look.ambient);
    GameObject* sun = Node("Sun", nullptr, Vector3::zero(), look.sunEuler);
    auto* light = sun->AddComponent<Light>();
    light->type(LightType::Directional);
    light->color(look.sunColor);
    light->intensity(look.sunIntensity);
}

void Road(const MapLook& look) {
    GameObject* root = Node("Road", nullptr, {0, 0, kRoadStartZ});
    auto* road = root->AddComponent<RoadSetting>();
    road->roadWay.assign(kLaneX.begin(), kLaneX.end());
    // 5 * 120 = 600 m, the length of the whole ring: a segment moved ahead by this much lands
    // right behind the last one.
    road->distance = kSegmentLength * static_cast<float>(kSegmentCount);
    road->b = false;
    const RoadMaterials materials(look);
    // Kept in order from the rearmost segment to the farthest. All five use the one set of
    // materials made above.
    for (int i = 0; i < kSegmentCount; ++i) road->roads.emplace_back(RoadSegment::Build(root->transform(), i, look, materials));
}

// The anchor the run moves along with the car: lane spawners ahead, the trigger behind,
// the pickup spawner. Built disabled: the run enables it when the countdown ends.
SpawnParent* SpawnRow() {
    GameObject* anchor = Node("SpawnParent", nullptr, {kStartX, 0, 0});
    Transform* t = anchor->transform();
    for (int lane = 0; lane < kLaneCount; ++lane) {
        // Child positions count from the anchor at x = 1.75, so the start x is taken off: lanes 0
        // to 3 sit at -7, -3.5, 0 and 3.5.
        GameObject* s = Node("Spawn" + std::to_string(lane), t, {kLaneX[static_cast<size_t>(lane)] - kStartX, 0, kSpawnerZ});
        ModelParts::Trigger(s, kSpawnerVolume, {0, kSpawnerVolume.y * 0.5f, 0});
        // The lane number becomes the Way value directly, so the order of Way has to match kLaneX.
        s->AddComponent<SpawnCar>()->way = static_cast<::Way>(lane);
    }
    // -kStartX puts the zone back on the road's middle; at 20.6 m wide it then covers all lanes
    // and both barriers.
    GameObject* hide = Node("HideCar", t, {-kStartX, 1.0f, kHideZ});
    ModelParts::Trigger(hide, {(kBarrierX + 2.0f) * 2.0f, 4.0f, 2.0f});
    hide->AddComponent<TriggerHideCar>();

    GameObject* pickups = Node("SpawnTime", t, {-kStartX, 0, kPickupZ});
    auto* spawnTime = pickups->AddComponent<SpawnTime>();
    // Hands over the recipe, not a pickup: an object is built only when the template's function
    // runs.
    spawnTime->addTime = RunSceneBuilder::TimePickup();
    spawnTime->enabled(false);   // it switches itself on in Timer runs

    auto* parent = anchor->AddComponent<SpawnParent>();
    parent->enabled(false);
    return parent;
}
}  // namespace

namespace RunSceneBuilder {
Template TimePickup() {
    return Template{"AddTime", [] {
        static const auto glow = [] {
            auto m = Material::Create(Color(0.2f, 0.9f, 1.0f), "AddTimeGlow");
            m->SetColor("_EmissionColor", Color(0.1f, 0.7f, 0.9f));
            return m;
        }();
        static const auto ring = Mesh::Cylinder(0.9f, 0.15f, 20);
        GameObject* root = Node("AddTime", nullptr);
        root->tag = "AddTime";
        auto* body = root->AddComponent<Rigidbody>();
        body->isKinematic(true);
        body->useGravity(false);
        // A tunnel of rings as long as the car covers in about a second at its usual
        // 100-120 km/h: the clock gains 5 s a second inside, so one drive through is worth
        // about five seconds (a short gate would give well under one).
        ModelParts::Trigger(root, {2.6f, 3.0f, kPickupLength}, {0, 1.5f, 0});
        for (int i = 0; i < kPickupRings; ++i) {
            const float z = -kPickupLength * 0.5f + kPickupLength * static_cast<float>(i) / (kPickupRings - 1);
            Shape("Ring" + std::to_string(i), root->transform(), ring, glow, {0, 1.5f, z}, {90, 0, 0});
        }
        root->AddComponent<AddTime>();
        return root;
    }};
}

void Build(const MapLook& look) {
    SkyAndSun(look);
    Road(look);
    SpawnParent* anchor = SpawnRow();
    Node("PoolW", nullptr)->AddComponent<PoolW>();

    GameObject* marks = Node("Skidmarks", nullptr);
    marks->AddComponent<MeshFilter>();
    auto rubber = Material::Create(Color(0.05f, 0.05f, 0.05f, 0.8f), "Skidmark");
    rubber->renderQueue(RenderQueue::Transparent);
    marks->AddComponent<MeshRenderer>(rubber);
    marks->AddComponent<AudioSource>()->loop(true);
    marks->AddComponent<Skidmarks>();

    GameObject* overtake = Node("TirggerScoreCar", nullptr);
    ModelParts::Trigger(overtake, kOvertakeZone);
    overtake->AddComponent<TriggerScore>();

    GameObject* chase = Node("CameraFollow3", nullptr, {kStartX, GamePlay::kChaseHeight, -GamePlay::kChaseDistance},
                             {kChasePitch, 0, 0});

    GameObject* play = Node("GamePlay", nullptr, {kStartX, 0, 0});
    auto* gamePlay = play->AddComponent<GamePlay>();
    gamePlay->openAiCarLight = look.trafficLights;
    gamePlay->spawnParent = anchor;
    gamePlay->CameraFollow3 = chase->transform();
    gamePlay->TirggerScoreCar = overtake;
    if (look.police) PolicePlacement::Place();
    if (!look.trafficPaint.empty()) Node("TrafficPaint", nullptr)->AddComponent<TrafficPaint>()->colors = look.trafficPaint;

    if (Graphics::drawn()) Node("RunEffects", nullptr)->AddComponent<RunEffects>();
    RunScreens::Build();
}
}  // namespace RunSceneBuilder
