#include "scenes/start/GarageSet.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "scenes/cars/ModelParts.h"
#include "screens/menu/garage/CameraRotate.h"
#include "screens/menu/garage/CarContainerRotate.h"
#include "screens/menu/garage/GarageTour.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
const Color kStudio{0.035f, 0.04f, 0.055f, 1};   // what lies beyond the set
constexpr float kFov = 38.0f;

// Where the orbit starts: in front of the car and to its left, a little above it.
constexpr float kStartYaw = 148.0f;
constexpr float kStartPitch = 12.0f;
constexpr float kOrbitDistance = 9.6f;
const Vector3 kFocus{0, 0.75f, 0};
// The paint view: low at the car's side, looking at the door.
constexpr float kPaintYaw = 118.0f;
constexpr float kPaintPitch = 8.0f;
constexpr float kPaintDistance = 8.4f;
constexpr float kPaintAside = 2.3f;   // m the view steps right, so the car stands clear of the page

std::shared_ptr<Material> Matte(Color c, const std::string& name) { return Material::Create(c, name); }

std::shared_ptr<Material> Glowing(Color c, const std::string& name) {
    auto m = Material::Create(c, name);
    m->SetColor("_EmissionColor", c);
    return m;
}

void Lights() {
    RenderSettings::Reset();
    RenderSettings::ambientLight({0.40f, 0.42f, 0.48f, 1});
    RenderSettings::skyColor(kStudio);
    RenderSettings::fog(true);
    RenderSettings::fogColor(kStudio);
    RenderSettings::fogStart(14.0f);
    RenderSettings::fogEnd(34.0f);
    // The key light from high in front and to the left, slightly warm.
    GameObject* key = Node("KeyLight", nullptr, Vector3::zero(), {48, 150, 0});
    auto* light = key->AddComponent<Light>();
    light->type(LightType::Directional);
    light->color({1.0f, 0.96f, 0.9f, 1});
    light->intensity(1.05f);
}

void Studio() {
    GameObject* studio = Node("Studio", nullptr);
    Transform* t = studio->transform();
    Shape("Floor", t, Mesh::Plane(60, 60), Matte({0.11f, 0.12f, 0.14f, 1}, "GarageFloor"), Vector3::zero());
    // The turntable's rim glows from below the car.
    Shape("TurntableRing", t, Mesh::Cylinder(3.35f, 0.03f, 64), Glowing({0.62f, 0.2f, 0.02f, 1}, "GarageRing"), {0, 0.015f, 0});
    // The walls round the set: panels on a ring, each with two light strips.
    auto wall = Matte({0.16f, 0.17f, 0.20f, 1}, "GarageWall");
    auto strip = Glowing({0.75f, 0.85f, 1.0f, 1}, "GarageStrip");
    auto panel = Mesh::Box({4.7f, 7.0f, 0.3f});
    auto stripMesh = Mesh::Box({3.4f, 0.12f, 0.05f});
    constexpr int kPanels = 18;
    constexpr float kArcRadius = 13.0f;
    for (int i = 0; i < kPanels; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(kPanels);
        const Quaternion q = Quaternion::Euler(0, yaw, 0);
        const Vector3 at = q * Vector3(0, 3.5f, kArcRadius);
        Transform* p = Shape("Backdrop" + std::to_string(i), t, panel, wall, at, {0, yaw, 0})->transform();
        Shape("Strip", p, stripMesh, strip, {0, 1.6f, -0.17f});
        Shape("StripLow", p, stripMesh, strip, {0, -2.9f, -0.17f});
    }
    // Ceiling light boxes over the car.
    auto ceiling = Mesh::Box({5.0f, 0.1f, 0.7f});
    for (int i = 0; i < 3; ++i)
        Shape("CeilingLight" + std::to_string(i), t, ceiling, strip, {0, 6.8f, -2.2f + 2.2f * static_cast<float>(i)});
}

Camera* AddCamera(GameObject* go) {
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView(kFov);
    camera->nearClipPlane(0.1f);
    camera->farClipPlane(80.0f);
    camera->clearFlags(CameraClearFlags::SolidColor);
    camera->backgroundColor(kStudio);
    return camera;
}

// The orbit pose: the camera `distance` back from the focus along the view of (pitch, yaw).
Vector3 OrbitPosition(float pitch, float yaw, float distance) {
    return kFocus - Quaternion::Euler(pitch, yaw, 0) * Vector3::forward() * distance;
}
}  // namespace

GarageSetParts GarageSet::Build() {
    GarageSetParts parts;
    Lights();
    Studio();

    // Turned back a little: the opening spin brings the car round to face the camera.
    GameObject* container = Node("CarContainer", nullptr, Vector3::zero(), {0, -45, 0});
    Shape("Turntable", container->transform(), Mesh::Cylinder(3.2f, 0.06f, 64), Matte({0.2f, 0.21f, 0.24f, 1}, "GarageTurntable"),
          {0, 0.03f, 0});
    parts.turntable = container->AddComponent<CarContainerRotate>();
    parts.turntable->speed = 6.0f;
    parts.carContainer = container;
    parts.CarPos = Node("CarPos", container->transform(), {0, 0.06f, 0});

    GameObject* focus = Node("Cam Target", nullptr, kFocus);
    // The paint view's marker sits so that the paint mode's easing ends on the wanted view
    // (see CameraRotate: the camera ends at focus − rotation · (focus − marker)).
    const Quaternion paintRotation = Quaternion::Euler(kPaintPitch, kPaintYaw, 0);
    const Vector3 paintAt = OrbitPosition(kPaintPitch, kPaintYaw, kPaintDistance) + paintRotation * Vector3::right() * kPaintAside;
    const Vector3 marker = kFocus - Quaternion::Inverse(paintRotation) * (kFocus - paintAt);
    GameObject* bodyColor = Node("bodyColor", nullptr, marker);
    bodyColor->transform()->rotation(paintRotation);

    GameObject* cam = Node("Main Camera", nullptr, OrbitPosition(kStartPitch, kStartYaw, kOrbitDistance));
    cam->tag = "MainCamera";
    cam->transform()->rotation(Quaternion::Euler(kStartPitch, kStartYaw, 0));
    AddCamera(cam);
    auto* orbit = cam->AddComponent<CameraRotate>();
    orbit->targetObject = focus->transform();
    orbit->bodyColor = bodyColor->transform();
    orbit->averageDistance = kOrbitDistance;
    orbit->yMinLimit = 2;
    orbit->yMaxLimit = 40;
    orbit->offsetX = -2.1f;   // the car sits left of the middle, clear of the statistics
    orbit->offsetY = -0.2f;
    parts.cameraRotate = orbit;

    GameObject* tourCam = Node("TourCamera", nullptr);
    AddCamera(tourCam);
    auto* tour = tourCam->AddComponent<GarageTour>();
    tour->focus = focus->transform();
    tourCam->SetActive(false);
    parts.tour = tour;
    return parts;
}
