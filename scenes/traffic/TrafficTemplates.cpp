/*
 * Turns a table of vehicle kinds into templates that build complete traffic cars. Build makes one
 * set of lamp and cargo looks, then MakeTemplate prepares a paint and a body layout per kind and
 * captures them in a callable. Running that callable assembles the object tree: collider, body
 * parts, axles, lamps and ray point, with CarAI added last and linked to the parts it works with.
 * Meshes and materials are shared between copies, while the objects are new for each copy. When
 * nothing is drawn, the nodes CarAI needs are still made, without this code's renderers.
 */
#include "scenes/traffic/TrafficTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "run/traffic/CarAI.h"
#include "scenes/cars/CarBody.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/VehicleLooks.h"
#include "scenes/cars/WheelModel.h"
#include "scenes/traffic/HeavyBodies.h"

namespace {
// Picks the body's geometry, separately from AIType: Hatchback and Estate are both NORMAL, for
// instance. The LONG kinds must use Lorry or Coach, because MakeTemplate chooses the body parts by
// type but BuildOf chooses them by model.
enum class Model { Hatchback, Estate, Coupe, Roadster, Lorry, Coach };

// The level-design row for one template. Size, cabin and wheel radius fix the collider; for the
// lorry and coach they also fix the body, while a car's visible body takes its dimensions from its
// CarShape.
struct Kind {
    const char* name;
    AIType type;
    Vector3 size;        // width, height, length of the body's box: with the cabin, the collider
    float cabinHeight;   // above the body
    float wheelRadius;
    Color paint;
    Model model;
};

// Level design: compact cars and an estate, two low sports cars, a lorry and a coach.
const Kind kKinds[] = {
    {"AiNormalCompact", AIType::NORMAL, {1.7f, 0.7f, 4.0f}, 0.55f, 0.32f, Color(0.20f, 0.35f, 0.75f), Model::Hatchback},
    {"AiNormalEstate", AIType::NORMAL, {1.8f, 0.75f, 4.6f}, 0.6f, 0.34f, Color(0.85f, 0.85f, 0.82f), Model::Estate},
    {"AiSportCoupe", AIType::SPORT, {1.9f, 0.55f, 4.4f}, 0.4f, 0.33f, Color(0.90f, 0.10f, 0.08f), Model::Coupe},
    {"AiSportRoadster", AIType::SPORT, {1.85f, 0.5f, 4.2f}, 0.35f, 0.32f, Color(0.95f, 0.75f, 0.05f), Model::Roadster},
    {"AiLongLorry", AIType::LONG, {2.4f, 1.1f, 9.5f}, 2.1f, 0.5f, Color(0.25f, 0.55f, 0.30f), Model::Lorry},
    {"AiLongCoach", AIType::LONG, {2.5f, 2.6f, 11.0f}, 0.4f, 0.5f, Color(0.95f, 0.55f, 0.15f), Model::Coach},
};

// Shared by every template: only the body paint differs per template.
struct SharedLooks {
    // One material serves the lamps of all templates, so changing its colour at run time would
    // change them on every car at once.
    std::shared_ptr<Material> brake = Material::Create(Color(0.9f, 0.05f, 0.05f), "AiBrakeLight");
    std::shared_ptr<Material> signal = Material::Create(Color(1.0f, 0.6f, 0.0f), "AiTurnSignal");
    std::shared_ptr<Material> cargo = Material::Create(Color(0.86f, 0.87f, 0.88f), "AiCargo");
    std::shared_ptr<Mesh> lamp = Mesh::Box({0.3f, 0.12f, 0.05f});
    SharedLooks() {
        brake->SetColor("_EmissionColor", Color(0.9f, 0.05f, 0.05f));
        signal->SetColor("_EmissionColor", Color(1.0f, 0.55f, 0.0f));
    }
};

// What a kind looks like: its baked body, where its wheels sit and where its lamps are.
struct Build {
    // Points into a mesh cache or at an empty set, never owned here. BuildOf always sets it, so
    // the template's callable can dereference it without a check.
    const BodyMeshes* meshes = nullptr;
    // Stays null for the lorry and coach, which show their paint and roof as separate parts, and
    // for any kind when nothing is drawn.
    std::shared_ptr<Mesh> painted;   // a car's body and cabin paint in one mesh
    float frontAxle = 0, rearAxle = 0, track = 0, tyreWidth = 0.25f;
    float lampX = 0, frontLampY = 0, rearLampY = 0, halfLength = 0;
};

// The default serves Hatchback. Lorry and Coach would land there too, but BuildOf returns before
// asking for their shape.
const CarShape& ShapeOf(Model m) {
    switch (m) {
        case Model::Estate: return CarShapes::Estate();
        case Model::Coupe: return CarShapes::Coupe();
        case Model::Roadster: return CarShapes::Roadster();
        default: return CarShapes::Hatchback();
    }
}

// Works out the layout even when nothing is drawn, since axles and lamps still need positions;
// only the meshes are skipped then. The heavy kinds derive it from the table, the cars from their
// CarShape.
Build BuildOf(const Kind& k) {
    static const BodyMeshes kNothing;
    Build b;
    b.meshes = &kNothing;
    // The body starts at 0.6 of the wheel radius above the ground. MakeTemplate repeats this sum
    // for the collider, so both must change together. For the lorry it is 0.3 + 1.1 + 2.1 = 3.5.
    const float top = k.wheelRadius * 0.6f + k.size.y + k.cabinHeight;
    b.halfLength = k.size.z * 0.5f;
    if (k.model == Model::Lorry || k.model == Model::Coach) {
        const bool lorry = k.model == Model::Lorry;
        b.frontAxle = b.halfLength - (lorry ? 1.25f : 1.9f);
        b.rearAxle = -b.halfLength + (lorry ? 2.4f : 2.6f);
        if (Graphics::drawn())
            b.meshes = lorry ? &HeavyBodies::Lorry(k.size.z, k.size.x * 0.5f, top, b.frontAxle, b.rearAxle)
                             : &HeavyBodies::Coach(k.size.z, k.size.x * 0.5f, top, b.frontAxle, b.rearAxle);
        // With tyres 0.4 wide, the outer face ends 0.08 inside the flank: the lorry's track is 1.2
        // - 0.28 = 0.92 and its tyre reaches 1.12.
        b.track = k.size.x * 0.5f - 0.28f;
        b.tyreWidth = 0.4f;
        b.lampX = k.size.x * 0.5f - 0.3f;
        b.frontLampY = 1.05f;
        // Puts the brake lamps just above the tail lenses baked into the body, whose top edges are
        // at 0.67 on the lorry and 1.35 on the coach.
        b.rearLampY = lorry ? 0.78f : 1.45f;
        return b;
    }
    const CarShape& shape = ShapeOf(k.model);
    if (Graphics::drawn()) {
        b.meshes = &CarBody::Meshes(shape);
        // Both meshes are already in the car's space, so identity matrices suffice. One combined
        // mesh lets body and cabin share a single renderer and the template's paint.
        b.painted = Mesh::Combine({{(*b.meshes)[Look::Paint], Matrix4x4::identity()}, {(*b.meshes)[Look::Roof], Matrix4x4::identity()}});
    }
    b.frontAxle = shape.frontAxle;
    b.rearAxle = shape.rearAxle;
    b.track = shape.halfWidth - shape.tyreWidth * 0.5f - 0.04f;
    b.tyreWidth = shape.tyreWidth;
    b.halfLength = shape.length * 0.5f;
    // Measured at the tail but used for the front lamps as well. The factor 0.7 keeps them in from
    // the corners.
    b.lampX = CarBody::HalfWidth(shape, -b.halfLength) * 0.7f;
    b.frontLampY = CarBody::TopY(shape, b.halfLength - 0.06f) - 0.06f;
    b.rearLampY = CarBody::TopY(shape, -b.halfLength + 0.05f) - 0.08f;
    return b;
}

// Parents the node before placing it, so the position is relative to the parent.
GameObject* Child(const std::string& name, Transform* parent, Vector3 localPosition) {
    GameObject* go = GameObject::Create(name);
    go->layer = TrafficTemplates::kLayer;
    go->transform()->SetParent(parent, false);
    go->transform()->localPosition(localPosition);
    return go;
}

GameObject* Part(const std::string& name, Transform* parent, Vector3 localPosition, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
    GameObject* go = Child(name, parent, localPosition);
    if (!Graphics::drawn()) return go;   // a run that draws nothing keeps only the nodes
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>(std::move(material));
    return go;
}

// A pair of lamps at (±x, y, z) (or one side when `side` is ±1).
GameObject* Lamps(const std::string& name, Transform* parent, float x, float y, float z, float side,
                  const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    // The group sits at its parent's origin, so lamp positions read as car coordinates and one
    // object can switch the whole set.
    GameObject* group = Child(name, parent, {});
    for (float s : {-1.0f, 1.0f}) {
        if (side != 0.0f && s != side) continue;
        Part(name + (s < 0 ? "L" : "R"), group->transform(), {s * x, y, z}, mesh, material);
    }
    return group;
}

// An axle at z whose two wheels turn with it about its x axis.
Transform* Axle(const std::string& name, Transform* parent, const Kind& k, const Build& b, float z) {
    // The axle is raised by the wheel radius, so the tyres touch y = 0 and turning the node rolls
    // them about their own centre.
    Transform* axle = Child(name, parent, {0.0f, k.wheelRadius, z})->transform();
    for (float s : {-1.0f, 1.0f}) Child(name + (s < 0 ? "L" : "R"), axle, {s * b.track, 0.0f, 0.0f});
    // Traffic passes too fast for anyone to watch its spokes: tyres only.
    WheelModel::DressAxle(axle, k.wheelRadius, b.tyreWidth, b.track, false);
    return axle;
}

Template MakeTemplate(const Kind& k, const std::shared_ptr<SharedLooks>& looks, int obstacleLayers) {
    auto paint = Material::Create(k.paint, std::string(k.name) + "Paint");
    const bool heavy = k.type == AIType::LONG;

    // Baked once per template; every copy draws the same meshes.
    const Build b = BuildOf(k);
    // Everything is captured by value, because the callable outlives this function and may run
    // many times. The paint is made outside it, so all copies of one template share a material.
    return Template{k.name, [k, b, looks, paint, heavy, obstacleLayers] {
        GameObject* root = GameObject::Create(k.name);
        root->tag = CarAI::kTag;
        root->layer = TrafficTemplates::kLayer;
        Transform* t = root->transform();
        const float floor = k.wheelRadius * 0.6f;
        const float top = floor + k.size.y + k.cabinHeight;
        const float halfLength = k.size.z * 0.5f;

        root->AddComponent<Rigidbody>();
        auto* box = root->AddComponent<BoxCollider>();
        // The collider stands on the ground rather than at the body's floor. For the compact the
        // height is 0.192 + 0.7 + 0.55 = 1.442, centred at 0.721.
        box->size({k.size.x, top, k.size.z});
        box->center({0.0f, top * 0.5f, 0.0f});

        const BodyMeshes& m = *b.meshes;
        // A car's cabin is in its paint, baked with the body into one part; a lorry's box and
        // a coach's roof have a colour of their own.
        Part("Body", t, Vector3::zero(), heavy ? m[Look::Paint] : b.painted, paint);
        if (heavy) Part("Cabin", t, Vector3::zero(), m[Look::Roof], looks->cargo);
        VehicleLooks::DressTrim(t, m, k.model == Model::Roadster);
        Transform* front = Axle("FrontWheel", t, k, b, b.frontAxle);
        Transform* rear = Axle("BackWheel", t, k, b, b.rearAxle);

        // The lamp mesh is 0.05 deep, so an offset of 0.03 leaves its inner face 0.005 clear of
        // the tail and avoids overlapping surfaces.
        GameObject* stop = Lamps("Stop", t, b.lampX, b.rearLampY, -b.halfLength - 0.03f, 0.0f, looks->lamp, looks->brake);
        GameObject* turnRight = Child("TurnRight", t, {});
        GameObject* turnLeft = Child("TurnLeft", t, {});
        // Each side's group gets a front and a rear lamp, so both blink together. At the rear,
        // 0.13 lifts the signal above the brake lamp, which is 0.12 high.
        for (auto [z, y] : {std::pair{b.halfLength + 0.03f, b.frontLampY}, std::pair{-b.halfLength - 0.03f, b.rearLampY + 0.13f}}) {
            const float x = b.lampX + 0.12f;
            Lamps("Signal", turnRight->transform(), x, y, z, 1.0f, looks->lamp, looks->signal);
            Lamps("Signal", turnLeft->transform(), x, y, z, -1.0f, looks->lamp, looks->signal);
        }
        // Just outside the collider so the rays never start inside the car.
        const float lampY = floor + k.size.y * 0.6f;
        // Uses the collider's half length, not the shape's, since the ray must clear the collider.
        // The compact's point is at y = 0.612, z = 2.1.
        Transform* rayPoint = Child("RayPoint", t, {0.0f, lampY, halfLength + 0.1f})->transform();
        // Catches nodes not made through Child, inactive ones included. It must follow the last
        // step that adds parts.
        for (Transform* part : root->GetComponentsInChildren<Transform>(true)) part->gameObject()->layer = TrafficTemplates::kLayer;

        auto* ai = root->AddComponent<CarAI>();
        ai->aitype = k.type;
        ai->RayPoint = rayPoint;
        ai->stop = stop;
        ai->turnright = turnRight;
        ai->turnleft = turnLeft;
        ai->fontwheel = front;
        ai->backwheel = rear;
        // The default mask, 1 + 1024 = 1025, includes the cars' own layer, so a ray starting
        // inside its own collider could meet the car itself.
        ai->obstacleLayers = obstacleLayers;
        return root;
    }};
}
}  // namespace

void TrafficTemplates::NameLayer() { Physics::SetLayerName(kLayer, kLayerName); }

// The table's order becomes the order of the result, which the header promises to callers.
std::vector<Template> TrafficTemplates::Build(int obstacleLayers) {
    NameLayer();
    auto looks = std::make_shared<SharedLooks>();
    std::vector<Template> out;
    for (const Kind& k : kKinds) out.push_back(MakeTemplate(k, looks, obstacleLayers));
    return out;
}
