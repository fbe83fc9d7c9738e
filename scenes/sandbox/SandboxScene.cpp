/*
 * Registers the sandbox scene and builds it in code from simple meshes: fog and sun, then road,
 * car and camera. Part hangs a mesh with a material on a parent, and the road and car are put
 * together from such parts. Once running, CruiseDriver moves the car, StripFollower shifts the
 * road after it and ChaseCamera trails it. The last two take the car's transform as their target,
 * so they are linked only after BuildCar has returned.
 */
#include "scenes/sandbox/SandboxScene.h"

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/sandbox/ChaseCamera.h"
#include "scenes/sandbox/CruiseDriver.h"
#include "scenes/sandbox/StripFollower.h"

namespace {
constexpr float kLaneWidth = 3.5f;
constexpr int kLanes = 4;
constexpr float kRoadWidth = kLaneWidth * kLanes;
// The dash period has to fit a whole number of times into StripFollower's period, which BuildScene
// leaves at its default of 12 m. Otherwise the dashes would visibly shift whenever the road jumps.
constexpr float kDashPeriod = 12.0f, kDashLength = 3.0f;
// The road runs from kBehind metres behind its root to kAhead in front: past the fog's end.
constexpr float kBehind = 60.0f, kAhead = 240.0f;
// The length is 300 m and the middle 90 m ahead of the root, so a piece centred there reaches from
// -60 to 240.
constexpr float kLength = kBehind + kAhead, kMiddle = (kAhead - kBehind) * 0.5f;
// Used for both the fog and the camera's background, so the distant road fades into the backdrop
// without an edge.
const Color kSky{0.62f, 0.72f, 0.82f, 1};

GameObject* Part(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->localPosition(position);
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>(std::move(material));
    return go;
}

Transform* BuildRoad() {
    GameObject* road = GameObject::Create("Road");
    Transform* root = road->transform();
    auto asphalt = Material::Create(Color(0.36f, 0.36f, 0.38f), "Asphalt");
    auto paint = Material::Create(Color(0.95f, 0.95f, 0.92f), "LinePaint");
    auto grass = Material::Create(Color(0.32f, 0.52f, 0.24f), "Grass");
    auto steel = Material::Create(Color(0.70f, 0.72f, 0.75f), "Barrier");

    Part("Asphalt", root, Mesh::Plane(kRoadWidth, kLength, 1, 8), asphalt, {0, 0, kMiddle});
    for (float side : {-1.0f, 1.0f}) {
        // The road is 14 m wide, so the grass centre lies at 7 + 30 = 37 m and its 60 m width
        // starts exactly at the asphalt's edge.
        float x = side * (kRoadWidth * 0.5f + 30.0f);
        Part(side < 0 ? "GrassLeft" : "GrassRight", root, Mesh::Plane(60.0f, kLength, 1, 8), grass, {x, -0.02f, kMiddle});
        Part(side < 0 ? "BarrierLeft" : "BarrierRight", root, Mesh::Box({0.3f, 0.8f, kLength}), steel,
             {side * (kRoadWidth * 0.5f + 0.5f), 0.4f, kMiddle});
        // The paint is 0.02 m thick and centred at 0.01 m, so its top stands clear of the asphalt
        // at height 0 and the two surfaces do not flicker through each other.
        Part(side < 0 ? "EdgeLeft" : "EdgeRight", root, Mesh::Box({0.15f, 0.02f, kLength}), paint,
             {side * (kRoadWidth * 0.5f - 0.2f), 0.01f, kMiddle});
    }
    // Every dash of the lane lines baked into one mesh.
    auto dash = Mesh::Box({0.15f, 0.02f, kDashLength});
    std::vector<CombineInstance> dashes;
    // Starts at 1 because only the inner boundaries get dashes; the outer ones have solid edge
    // lines. Each line has 25 dashes, from z = -60 to 228, which makes 75 in the combined mesh.
    for (int lane = 1; lane < kLanes; ++lane)
        for (float z = -kBehind; z < kAhead; z += kDashPeriod) {
            // For lanes 1, 2 and 3 this gives x = -3.5, 0 and 3.5.
            float x = -kRoadWidth * 0.5f + kLaneWidth * static_cast<float>(lane);
            dashes.push_back({dash, Matrix4x4::Translate({x, 0.01f, z})});
        }
    Part("LaneLines", root, Mesh::Combine(dashes), paint, {});
    return root;
}

Transform* BuildCar() {
    GameObject* car = GameObject::Create("Car");
    car->tag = "Player";
    Transform* root = car->transform();
    // Half a lane right of the centre line, which is the middle of the lane from 0 to 3.5 m.
    root->position({kLaneWidth * 0.5f, 0, 0});
    // One paint for every panel: repainting the body repaints the whole car.
    auto bodyPaint = Material::Create(Color(0.80f, 0.12f, 0.10f), "CarBody");
    auto tyre = Material::Create(Color(0.08f, 0.08f, 0.08f), "Tyre");
    auto glass = Material::Create(Color(0.15f, 0.20f, 0.28f), "Glass");
    auto tail = Material::Create(Color(0.5f, 0.0f, 0.0f), "TailLight");
    tail->SetColor("_EmissionColor", Color(0.8f, 0.05f, 0.05f));

    Part("Body", root, Mesh::Box({1.8f, 0.6f, 4.2f}), bodyPaint, {0, 0.6f, 0});
    // The body spans heights 0.3 to 0.9 and the cabin 0.9 to 1.4, so they meet without a gap. The
    // cabin's front is at z = 0.8, and the windscreen reaches from 0.795 to 0.845 so that it shows
    // in front of the paint.
    Part("Cabin", root, Mesh::Box({1.6f, 0.5f, 2.2f}), bodyPaint, {0, 1.15f, -0.3f});
    Part("Windscreen", root, Mesh::Box({1.5f, 0.4f, 0.05f}), glass, {0, 1.15f, 0.82f});
    Part("RearWindow", root, Mesh::Box({1.5f, 0.4f, 0.05f}), glass, {0, 1.15f, -1.42f});
    for (float side : {-1.0f, 1.0f})
        Part("TailLight", root, Mesh::Box({0.35f, 0.15f, 0.05f}), tail, {side * 0.6f, 0.7f, -2.11f});

    auto* driver = car->AddComponent<CruiseDriver>();
    // The 0.35 radius matches CruiseDriver's default wheelRadius and the height at which the
    // wheels are mounted. Change all three together, or the wheels will slip, float or sink into
    // the road.
    auto wheel = Mesh::Cylinder(0.35f, 0.25f, 20);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.35f, 1.35f}) {
            GameObject* w = Part("Wheel", root, wheel, tyre, {x, 0.35f, z});
            w->transform()->localRotation(Quaternion::Euler(0, 0, 90));   // axle along x
            driver->wheels.push_back(w->transform());
        }
    return root;
}

void BuildScene(const std::function<void()>& extraUi) {
    RenderSettings::fog(true);
    RenderSettings::fogColor(kSky);
    RenderSettings::fogStart(40.0f);
    RenderSettings::fogEnd(180.0f);
    RenderSettings::ambientLight(Color(0.38f, 0.40f, 0.46f));

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->rotation(Quaternion::Euler(50, -30, 0));
    auto* light = sun->AddComponent<Light>();
    light->type(LightType::Directional);
    light->color(Color(1.0f, 0.96f, 0.88f));
    light->intensity(0.9f);

    Transform* road = BuildRoad();
    Transform* car = BuildCar();
    road->gameObject()->AddComponent<StripFollower>()->target = car;

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags(CameraClearFlags::SolidColor);
    cam->backgroundColor(kSky);
    cam->fieldOfView(60);
    cam->nearClipPlane(0.3f);
    cam->farClipPlane(400);
    camObj->AddComponent<ChaseCamera>()->target = car;

    // The default extraUi is an empty std::function, and calling that would throw.
    if (extraUi) extraUi();
}
}  // namespace

void RegisterSandboxScene(std::function<void()> extraUi) {
    // The registered lambda owns the function and BuildScene only borrows it, so it is still there
    // if the scene is built again.
    SceneManager::RegisterScene(kSandboxScene, [extraUi = std::move(extraUi)] { BuildScene(extraUi); });
}
