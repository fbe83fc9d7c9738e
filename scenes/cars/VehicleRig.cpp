#include "scenes/cars/VehicleRig.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrectionCurves.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "run/car/LineCarAudio.h"
#include "run/car/StartCameraAni.h"
#include "run/triggers/TriggerStar.h"
#include "run/triggers/TriggerStarFont.h"
#include "scenes/cars/ModelParts.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
struct RigLooks {
    std::shared_ptr<Material> headlamp = Material::Create(Color(1.0f, 0.95f, 0.75f), "CarHeadlamp");
    std::shared_ptr<Material> brake = Material::Create(Color(0.95f, 0.05f, 0.05f), "CarBrakeLight");
    std::shared_ptr<Material> beam = Material::Create(Color(1.0f, 0.95f, 0.7f, 0.25f), "CarBeam");
    std::shared_ptr<Material> flame = Material::Create(Color(1.0f, 0.55f, 0.1f, 0.85f), "CarFlame");
    std::shared_ptr<Material> shadow = Material::Create(Color(0.0f, 0.0f, 0.0f, 0.45f), "CarShadow");
    std::shared_ptr<Material> spark = Material::Create(Color(1.0f, 0.85f, 0.3f), "CarSpark");
    std::shared_ptr<Mesh> lamp = Mesh::Box({0.32f, 0.14f, 0.06f});
    std::shared_ptr<Mesh> sparkMesh = Mesh::Box({0.15f, 0.15f, 0.15f});
    RigLooks() {
        beam->renderQueue(RenderQueue::Transparent);
        flame->renderQueue(RenderQueue::Transparent);
        shadow->renderQueue(RenderQueue::Transparent);
        headlamp->SetColor("_EmissionColor", Color(1.0f, 0.95f, 0.75f));
        brake->SetColor("_EmissionColor", Color(0.9f, 0.05f, 0.05f));
        flame->SetColor("_EmissionColor", Color(1.0f, 0.5f, 0.1f));
    }
};

const RigLooks& Looks() {
    static const RigLooks looks;
    return looks;
}

// Mirror picture size: a wide, low strip as the real glass is.
constexpr int kMirrorWidth = 256, kMirrorHeight = 96;
// How far ahead of the front the overtake-free contact zone reaches.
constexpr float kFrontZoneDepth = 1.2f;

void Lamps(const std::string& name, Transform* parent, Vector2 at, float z,
           const std::shared_ptr<Material>& material, bool pair) {
    if (!pair) {
        Shape(name + "C", parent, Looks().lamp, material, {0, at.y, z});
        return;
    }
    for (float s : {-1.0f, 1.0f}) Shape(name + (s < 0 ? "L" : "R"), parent, Looks().lamp, material, {s * at.x, at.y, z});
}

Transform* Mount(const std::string& name, Transform* root, Vector3 at, float pitch) {
    return Node(name, root, at, {pitch, 0, 0})->transform();
}
}  // namespace

namespace VehicleRig {
LineCarControl* CreateRoot(int32_t carId, bool isMoto, const VehicleRigLayout& l) {
    GameObject* root = Node("Car" + std::to_string(carId), nullptr);
    root->tag = "Player";
    auto* body = root->AddComponent<Rigidbody>();
    body->useGravity(false);
    auto* box = root->AddComponent<BoxCollider>();
    box->size(l.colliderSize);
    box->center(l.colliderCenter);
    // The engine loop, played by the engine sound. That stays off in the template: only the
    // car outside the garage switches it on, so the garage's show car stays silent.
    auto* engine = root->AddComponent<AudioSource>();
    engine->loop(true);
    engine->playOnAwake(false);
    auto* engineSound = root->AddComponent<LineCarAudio>();
    engineSound->source = engine;
    engineSound->enabled(false);

    auto* car = root->AddComponent<LineCarControl>();
    car->lineCarAudio = engineSound;
    car->isMoto = isMoto;
    car->rigi = body;
    car->collider = box;
    car->Body = Node("Body", root->transform())->transform();
    return car;
}

void Finish(LineCarControl* car, const VehicleRigLayout& l) {
    Transform* root = car->transform();
    Transform* body = car->Body;
    const bool moto = car->isMoto;

    // Camera points 0, 1 and 3 (2 is the scene's chase mount).
    car->cameraFollow1 = Mount("CameraFollow1", root, l.eye, 4.0f);
    car->cameraFollow2 = Mount("CameraFollow2", root, l.nearChase, 10.0f);
    car->cameraFollow3 = Mount("CameraFollow3", root, l.farChase, 14.0f);
    // The container starts on mount 0; the run moves it to the chosen mount.
    Transform* container = Node("CameraContnier", car->cameraFollow1.get())->transform();
    car->cameraContnier = container;
    Transform* rig = Node("CameraRig", container)->transform();
    car->cameraTransform = rig;
    GameObject* lens = Node("Lens", rig);
    lens->tag = "MainCamera";
    auto* camera = lens->AddComponent<Camera>();
    camera->fieldOfView(60.0f);
    camera->nearClipPlane(0.05f);
    camera->farClipPlane(400.0f);
    camera->clearFlags(CameraClearFlags::Skybox);
    auto* grade = lens->AddComponent<ColorCorrectionCurves>();
    grade->enabled(false);   // only the crash fades the picture
    car->simpleColorCorrection = grade;
    car->carCamera = camera;

    // Rear-view mirror: a camera looking back into a texture, shown on the glass.
    GameObject* mirror = Node("BackCamera", body, l.mirror, {0, 180, 0});
    auto picture = std::make_shared<RenderTexture>(kMirrorWidth, kMirrorHeight);
    picture->name = "MirrorTexture";
    auto* mirrorCamera = mirror->AddComponent<Camera>();
    mirrorCamera->targetTexture(picture);
    mirrorCamera->fieldOfView(35.0f);
    mirrorCamera->farClipPlane(200.0f);
    mirrorCamera->depth(-1.0f);
    auto glass = Material::Create(Color::white(), "MirrorGlass");
    glass->mainTexture(picture->texture());
    Shape("MirrorGlass", mirror->transform(), Mesh::Box({moto ? 0.2f : 0.28f, 0.08f, 0.01f}), glass, {0, 0, -0.02f});
    car->backCamera = mirror;

    // Headlights (toggled by the horn), their beam on the road, brake lights, the flame.
    Lamps("Lamp", Node("Light", body)->transform(), {l.lampEdge, l.lampY}, l.lampFrontZ, Looks().headlamp, !moto);
    Shape("Beam", Node("Light", root)->transform(), Mesh::Plane(moto ? 2.0f : 3.2f, 9.0f), Looks().beam,
          {0, 0.02f, l.lampFrontZ + 4.5f});
    GameObject* rear = Node("RearLight", body);
    Lamps("Brake", rear->transform(), {l.lampEdge, l.lampRearY}, l.lampRearZ, Looks().brake, !moto);
    rear->SetActive(false);
    car->rearLight = rear;
    GameObject* flame = Shape("Flame", root, Mesh::Box({0.12f, 0.12f, 0.6f}, {0, 0, -0.3f}), Looks().flame, l.flame);
    flame->SetActive(false);
    car->flame = flame;

    GameObject* shadow =
        Shape("Shadow", root, Mesh::Plane(l.halfWidth * 2.2f, (l.frontZ - l.rearZ) * 1.05f), Looks().shadow, {0, 0.01f, 0});
    car->shadowTran = shadow->transform();

    // Rear-wheel skid emitters, at the tyres' contact with the road.
    const float skidX = moto ? 0.0f : l.halfWidth - 0.1f;
    car->leftSkid = Node("LeftSkid", root, {-skidX, 0, l.rearWheelZ})->AddComponent<LineWheel>();
    car->rightSkid = Node("RightSkid", root, {skidX, 0, l.rearWheelZ})->AddComponent<LineWheel>();

    // Near-miss side triggers with their spark markers, and the front contact zone three
    // levels below the root, where the zone looks for its car.
    Transform* triggers = Node("Triggers", body)->transform();
    const float length = l.frontZ - l.rearZ;
    for (float s : {-1.0f, 1.0f}) {
        GameObject* side = Node(s < 0 ? "SideStarL" : "SideStarR", triggers, {s * (l.halfWidth + 0.5f), 0.7f, 0});
        ModelParts::Trigger(side, {0.8f, 1.2f, length});
        GameObject* spark = Shape("Spark", side->transform(), Looks().sparkMesh, Looks().spark, Vector3::zero());
        spark->SetActive(false);
        auto* star = side->AddComponent<TriggerStar>();
        star->go = spark;
        car->ts.emplace_back(star);
    }
    GameObject* front = Node("FrontZone", triggers, {0, 0.7f, l.frontZ + kFrontZoneDepth * 0.5f});
    ModelParts::Trigger(front, {l.halfWidth * 2.0f, 1.2f, kFrontZoneDepth});
    front->AddComponent<TriggerStarFont>();   // finds its car three levels up

    // The start fly-in: two-point paths for camera points 0 and 1, each ending on its mount.
    // The fly-in camera films while the run camera is hidden, as far as the run camera sees.
    GameObject* flyIn = Node("StartCamera", root, {4.0f, 3.0f, 12.0f}, {15, 200, 0});
    auto* flyInCamera = flyIn->AddComponent<Camera>();
    flyInCamera->fieldOfView(60.0f);
    flyInCamera->nearClipPlane(0.05f);
    flyInCamera->clearFlags(CameraClearFlags::Skybox);
    auto* startCamera = flyIn->AddComponent<StartCameraAni>();
    startCamera->cameraObj = lens;
    Transform* path0 = Node("Path0", root)->transform();
    startCamera->cameraPaths = {Node("P0", path0, {2.5f, 1.8f, 6.0f}, {8, 200, 0})->transform(),
                                Node("P1", path0, l.eye, {4, 0, 0})->transform()};
    Transform* path1 = Node("Path1", root)->transform();
    startCamera->cameraPaths2 = {Node("P0", path1, {-3.0f, 3.0f, 5.0f}, {20, 150, 0})->transform(),
                                 Node("P1", path1, l.nearChase, {10, 0, 0})->transform()};
    car->startCameraAni = startCamera;

    car->pitch = moto ? 0.35f : 0.25f;
    // A shift lifts the body and lets it settle: up fast, down slower.
    car->bodyAnimationCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 0.04f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}
}  // namespace VehicleRig
