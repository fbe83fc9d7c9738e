/*
 * Turns the rows of kKinds into templates, each a name paired with a factory that assembles one
 * car as a tree of game objects. Build makes the materials and meshes once and the factories hold
 * on to them, so cars from one template share their looks while each call creates new objects.
 * Inside a car, the root carries the physics and CarAI, and the children carry only visuals, a
 * group or a position. The car's origin is on the ground at mid-length, with +z forward and +x to
 * the right.
 */
#include "scenes/traffic/TrafficTemplates.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "run/CarAI.h"

namespace {
struct Kind {
    const char* name;
    AIType type;
    Vector3 size;        // width, height, length of the body's box
    float cabinHeight;   // above the body
    float cabinLength;   // fraction of the length
    float cabinOffset;   // along z, fraction of the length
    // Also sets the height of the body above the road and how far the axles sit from the ends.
    float wheelRadius;
    Color paint;
};

// Level design: compact cars and an estate, two low sports cars, a lorry and a coach.
const Kind kKinds[] = {
    {"AiNormalCompact", AIType::NORMAL, {1.7f, 0.7f, 4.0f}, 0.55f, 0.5f, -0.05f, 0.32f, Color(0.20f, 0.35f, 0.75f)},
    {"AiNormalEstate", AIType::NORMAL, {1.8f, 0.75f, 4.6f}, 0.6f, 0.62f, -0.1f, 0.34f, Color(0.85f, 0.85f, 0.82f)},
    {"AiSportCoupe", AIType::SPORT, {1.9f, 0.55f, 4.4f}, 0.4f, 0.4f, -0.08f, 0.33f, Color(0.90f, 0.10f, 0.08f)},
    {"AiSportRoadster", AIType::SPORT, {1.85f, 0.5f, 4.2f}, 0.35f, 0.3f, -0.15f, 0.32f, Color(0.95f, 0.75f, 0.05f)},
    {"AiLongLorry", AIType::LONG, {2.4f, 1.1f, 9.5f}, 2.1f, 0.72f, -0.12f, 0.5f, Color(0.25f, 0.55f, 0.30f)},
    {"AiLongCoach", AIType::LONG, {2.5f, 2.6f, 11.0f}, 0.4f, 0.9f, 0.0f, 0.5f, Color(0.95f, 0.55f, 0.15f)},
};

// Shared by every template: only the body paint differs per template.
struct SharedLooks {
    std::shared_ptr<Material> glass = Material::Create(Color(0.12f, 0.16f, 0.22f), "AiGlass");
    std::shared_ptr<Material> tyre = Material::Create(Color(0.07f, 0.07f, 0.07f), "AiTyre");
    std::shared_ptr<Material> brake = Material::Create(Color(0.9f, 0.05f, 0.05f), "AiBrakeLight");
    std::shared_ptr<Material> signal = Material::Create(Color(1.0f, 0.6f, 0.0f), "AiTurnSignal");
    std::shared_ptr<Mesh> lamp = Mesh::Box({0.3f, 0.15f, 0.05f});
};

// The layer is set on every piece, not just on the root, so the whole car counts as traffic. The
// position is in the parent's space.
GameObject* Child(const std::string& name, Transform* parent, Vector3 localPosition) {
    GameObject* go = GameObject::Create(name);
    go->layer = TrafficTemplates::kLayer;
    go->transform()->SetParent(parent, false);
    go->transform()->localPosition(localPosition);
    return go;
}

// Adds visuals but no collider: the box on the root is the car's only collision shape.
GameObject* Part(const std::string& name, Transform* parent, Vector3 localPosition, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
    GameObject* go = Child(name, parent, localPosition);
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>(std::move(material));
    return go;
}

// A pair of lamps at height y, on both sides (or one side when `side` is ±1) at z.
GameObject* Lamps(const std::string& name, Transform* parent, const Kind& k, float y, float z, float side,
                  const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    GameObject* group = Child(name, parent, {});
    // Keeps the lamps inside the body's sides. At width 1.7 the centres are at ±0.65, and a lamp
    // 0.3 wide then ends at 0.8, short of the side at 0.85.
    const float edge = k.size.x * 0.5f - 0.2f;
    for (float s : {-1.0f, 1.0f}) {
        // The exact comparison works because callers pass the literals 0, 1 and -1.
        if (side != 0.0f && s != side) continue;
        Part(name + (s < 0 ? "L" : "R"), group->transform(), {s * edge, y, z}, mesh, material);
    }
    return group;
}

// An axle at z whose two wheels turn with it about its x axis.
Transform* Axle(const std::string& name, Transform* parent, const Kind& k, float z,
                const std::shared_ptr<Mesh>& wheel, const std::shared_ptr<Material>& tyre) {
    // An axle one radius above the origin makes the wheels just touch the ground.
    Transform* axle = Child(name, parent, {0.0f, k.wheelRadius, z})->transform();
    for (float s : {-1.0f, 1.0f}) {
        GameObject* w = Part(name + (s < 0 ? "L" : "R"), axle, {s * (k.size.x * 0.5f - 0.15f), 0.0f, 0.0f}, wheel, tyre);
        // Lays the cylinder's axis along the axle. The turn is on the wheel, which leaves the
        // axle's own rotation free for spinning.
        w->transform()->localRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    }
    return axle;
}

Template MakeTemplate(const Kind& k, const std::shared_ptr<SharedLooks>& looks, int obstacleLayers) {
    auto paint = Material::Create(k.paint, std::string(k.name) + "Paint");
    auto body = Mesh::Box(k.size);
    auto cabin = Mesh::Box({k.size.x * 0.92f, k.cabinHeight, k.size.z * k.cabinLength});
    auto wheel = Mesh::Cylinder(k.wheelRadius, 0.25f, 14);

    // Everything is captured by value, so the factory stays usable after Build returns and keeps
    // its meshes and materials alive.
    return Template{k.name, [k, looks, paint, body, cabin, wheel, obstacleLayers] {
        GameObject* root = GameObject::Create(k.name);
        root->tag = CarAI::kTag;
        root->layer = TrafficTemplates::kLayer;
        Transform* t = root->transform();
        // The body starts below the axle, at 0.192 for a wheel radius of 0.32, so the wheels show
        // beneath it.
        const float floor = k.wheelRadius * 0.6f;
        const float top = floor + k.size.y + k.cabinHeight;
        const float halfLength = k.size.z * 0.5f;

        root->AddComponent<Rigidbody>();
        auto* box = root->AddComponent<BoxCollider>();
        // The box reaches from the ground to the cabin roof. For the compact that is 0.192 + 0.7 +
        // 0.55 = 1.442 high, centred at 0.721.
        box->size({k.size.x, top, k.size.z});
        box->center({0.0f, top * 0.5f, 0.0f});

        Part("Body", t, {0.0f, floor + k.size.y * 0.5f, 0.0f}, body, paint);
        Part("Cabin", t, {0.0f, floor + k.size.y + k.cabinHeight * 0.5f, k.size.z * k.cabinOffset}, cabin,
             k.type == AIType::LONG ? paint : looks->glass);
        Transform* front = Axle("FrontWheel", t, k, halfLength - k.wheelRadius * 1.8f, wheel, looks->tyre);
        Transform* rear = Axle("BackWheel", t, k, -halfLength + k.wheelRadius * 1.8f, wheel, looks->tyre);

        const float lampY = floor + k.size.y * 0.6f;
        // Lamps are 0.05 deep, so a centre 0.03 beyond the body leaves a gap of 0.005 and the
        // faces don't coincide.
        GameObject* stop = Lamps("Stop", t, k, lampY, -halfLength - 0.03f, 0.0f, looks->lamp, looks->brake);
        // Each side's object holds a front and a rear group, so switching one object covers both
        // ends.
        GameObject* turnRight = Child("TurnRight", t, {});
        GameObject* turnLeft = Child("TurnLeft", t, {});
        for (float z : {halfLength + 0.03f, -halfLength - 0.03f}) {
            // Raised by more than the lamp's height of 0.15, so a rear signal clears the brake
            // light below it.
            Lamps("Signal", turnRight->transform(), k, lampY + 0.18f, z, 1.0f, looks->lamp, looks->signal);
            Lamps("Signal", turnLeft->transform(), k, lampY + 0.18f, z, -1.0f, looks->lamp, looks->signal);
        }
        // Just outside the collider so the rays never start inside the car.
        Transform* rayPoint = Child("RayPoint", t, {0.0f, lampY, halfLength + 0.1f})->transform();

        auto* ai = root->AddComponent<CarAI>();
        ai->aitype = k.type;
        ai->RayPoint = rayPoint;
        ai->stop = stop;
        ai->turnright = turnRight;
        ai->turnleft = turnLeft;
        ai->fontwheel = front;
        ai->backwheel = rear;
        ai->obstacleLayers = obstacleLayers;
        return root;
    }};
}
}  // namespace

void TrafficTemplates::NameLayer() { Physics::SetLayerName(kLayer, kLayerName); }

std::vector<Template> TrafficTemplates::Build(int obstacleLayers) {
    NameLayer();
    // Shared ownership, because the factories still need the looks after this function has
    // returned.
    auto looks = std::make_shared<SharedLooks>();
    std::vector<Template> out;
    for (const Kind& k : kKinds) out.push_back(MakeTemplate(k, looks, obstacleLayers));
    return out;
}
