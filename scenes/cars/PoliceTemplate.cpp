/*
 * Assembles the police pursuer from boxes and cylinders and wires its moving parts to the
 * PoliceCar component. Build prepares the shared materials, meshes and siren once and stores them
 * in a builder together with a copy of the lane positions. When the builder runs, it makes an
 * empty root, puts the car under it, and adds the lane markers beside the car. The car has to
 * exist before the markers, because they are recorded in it.
 */
#include "scenes/cars/PoliceTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "scenes/cars/ModelParts.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
// Level design: a saloon a little longer than the player's car, quick off the mark and
// leaning hard into its lane changes.
constexpr float kWidth = 1.86f, kLength = 4.8f, kBodyHeight = 0.72f, kCabinHeight = 0.55f;
constexpr float kWheelRadius = 0.34f;
// The underside of the body, 0.34 * 0.6 = 0.204 above the road. The heights of the body parts are
// all counted from here.
constexpr float kFloor = kWheelRadius * 0.6f;
constexpr float kStartSpeed = 18.0f;   // m/s
constexpr float kFullSteerYaw = 12.0f; // degrees
constexpr float kTurnRate = 6.0f;
// The lane rays run at bumper height, so they meet every traffic car's box.
constexpr float kMarkerHeight = 0.7f;
constexpr float kSirenVolume = 0.7f;

// One set serves all copies made from a template; the builder's shared pointer keeps it alive.
struct PoliceLooks {
    std::shared_ptr<Material> black = Material::Create(Color(0.05f, 0.05f, 0.07f), "PoliceBlack");
    std::shared_ptr<Material> white = Material::Create(Color(0.93f, 0.93f, 0.95f), "PoliceWhite");
    std::shared_ptr<Material> glass = Material::Create(Color(0.10f, 0.13f, 0.18f), "PoliceGlass");
    std::shared_ptr<Material> tyre = Material::Create(Color(0.07f, 0.07f, 0.07f), "PoliceTyre");
    std::shared_ptr<Material> blue = Material::Create(Color(0.1f, 0.3f, 1.0f), "PoliceBlue");
    std::shared_ptr<Material> red = Material::Create(Color(1.0f, 0.08f, 0.05f), "PoliceRed");
    std::shared_ptr<Mesh> lower = Mesh::Box({kWidth, kBodyHeight * 0.55f, kLength});
    // The doors overlap the bonnet from z 0 to 0.96. Being 0.02 wider, their sides lie 1 cm
    // further out, so white shows there instead of black.
    std::shared_ptr<Mesh> doors = Mesh::Box({kWidth + 0.02f, kBodyHeight * 0.45f, kLength * 0.5f});
    std::shared_ptr<Mesh> bonnet = Mesh::Box({kWidth, kBodyHeight * 0.45f, kLength * 0.5f});
    std::shared_ptr<Mesh> cabin = Mesh::Box({kWidth * 0.9f, kCabinHeight, kLength * 0.48f});
    std::shared_ptr<Mesh> bar = Mesh::Box({1.2f, 0.08f, 0.28f});
    // Off-centre on its turning node, so it sweeps round like a rotating lamp.
    std::shared_ptr<Mesh> beacon = Mesh::Box({0.22f, 0.14f, 0.18f}, {0.0f, 0.0f, 0.06f});
    std::shared_ptr<Mesh> wheel = Mesh::Cylinder(kWheelRadius, 0.25f, 14);
    std::shared_ptr<AudioClip> siren = Resources::Load<AudioClip>(PoliceTemplate::kSirenClip);
    PoliceLooks() {
        // The members above are initialised before this body runs, so both materials already exist
        // here.
        blue->SetColor("_EmissionColor", Color(0.1f, 0.3f, 1.0f));
        red->SetColor("_EmissionColor", Color(1.0f, 0.08f, 0.05f));
    }
};

// An axle at z whose two wheels turn with it about its x axis.
Transform* Axle(const std::string& name, Transform* parent, float z, const PoliceLooks& looks) {
    Transform* axle = Node(name, parent, {0.0f, kWheelRadius, z})->transform();
    // The wheel centres lie 0.93 - 0.15 = 0.78 from the middle. With a width of 0.25 they reach
    // 0.905, just inside the body's side at 0.93. The roll of 90 degrees lays the cylinder along
    // the axle.
    for (float s : {-1.0f, 1.0f})
        Shape(name + (s < 0 ? "L" : "R"), axle, looks.wheel, looks.tyre, {s * (kWidth * 0.5f - 0.15f), 0.0f, 0.0f},
              {0.0f, 0.0f, 90.0f});
    return axle;
}

// Builds the car under the given parent and returns its component, with the links to its moving
// parts filled in.
PoliceCar* Car(Transform* parent, const PoliceLooks& looks) {
    GameObject* root = Node("PoliceCar", parent);
    // TriggerStar picks out the police by tag, so the tag belongs on the object that carries the
    // trigger box.
    root->tag = PoliceCar::kTag;
    // 0.204 + 0.72 + 0.55 = 1.474, the height of the roof. The trigger reaches from the road up to
    // it and leaves out the light bar.
    const float top = kFloor + kBodyHeight + kCabinHeight;
    // A trigger, not a solid: the player's contact handler never sees the police car.
    ModelParts::Trigger(root, {kWidth, top, kLength}, {0.0f, top * 0.5f, 0.0f});

    Transform* body = Node("Body", root->transform())->transform();
    // The body is split by height into 55% below and 45% above. The centres are therefore at 0.55
    // / 2 = 0.275 and 0.55 + 0.45 / 2 = 0.775 of it, and the two layers meet exactly.
    const float lowerY = kFloor + kBodyHeight * 0.275f;
    const float upperY = kFloor + kBodyHeight * 0.775f;
    Shape("Lower", body, looks.lower, looks.black, {0.0f, lowerY, 0.0f});
    Shape("Doors", body, looks.doors, looks.white, {0.0f, upperY, -kLength * 0.05f});
    Shape("Bonnet", body, looks.bonnet, looks.black, {0.0f, upperY, kLength * 0.25f});
    const float cabinY = kFloor + kBodyHeight + kCabinHeight * 0.5f;
    Shape("Cabin", body, looks.cabin, looks.glass, {0.0f, cabinY, -kLength * 0.06f});
    // The extra 0.04 is half the bar's height, so the bar rests on the roof.
    const float barY = kFloor + kBodyHeight + kCabinHeight + 0.04f;
    Transform* bar = Shape("LightBar", body, looks.bar, looks.black, {0.0f, barY, -kLength * 0.02f})->transform();
    // 0.11 is half the bar (0.04) plus half the beacon (0.07), so the lamp stands on the bar. The
    // lamp is a child of this node, which is the one to turn.
    Transform* blue = Node("BlueLight", bar, {-0.4f, 0.11f, 0.0f})->transform();
    Shape("Lamp", blue, looks.beacon, looks.blue, Vector3::zero());
    // Half a turn apart, so the two beams never point the same way.
    Transform* red = Node("RedLight", bar, {0.4f, 0.11f, 0.0f}, {0.0f, 180.0f, 0.0f})->transform();
    Shape("Lamp", red, looks.beacon, looks.red, Vector3::zero());

    // 2.4 - 0.646 = 1.754, so the wheels end at 2.094, inside the body's half length of 2.4.
    const float axleZ = kLength * 0.5f - kWheelRadius * 1.9f;
    Transform* front = Axle("FrontWheel", body, axleZ, looks);
    Transform* rear = Axle("BackWheel", body, -axleZ, looks);

    auto* siren = root->AddComponent<AudioSource>();
    siren->clip(looks.siren);
    siren->loop(true);
    siren->playOnAwake(false);   // the car starts it on its first step
    siren->volume(kSirenVolume);

    auto* police = root->AddComponent<PoliceCar>();
    police->body = body;
    police->Wheel1 = front;
    police->Wheel2 = rear;
    police->BlueLight = blue;
    police->RedLight = red;
    police->audio = siren;
    police->speed = kStartSpeed;
    police->angle = kFullSteerYaw;
    police->angleSpeed = kTurnRate;
    return police;
}

// Markers keep the order of laneX, so roadWays[i] belongs to lane i. Lanes beyond kMaxLanes are
// ignored, and an empty list leaves no markers.
void LaneMarkers(PoliceCar* police, Transform* parent, const std::vector<float>& laneX) {
    Transform* road = Node("PoliceRoad", parent, {0.0f, 0.0f, -PoliceCar::kRoadBehind})->transform();
    police->road = road;
    // Starts from an empty list, so that indices match the lanes.
    police->roadWays.clear();
    for (size_t i = 0; i < laneX.size() && i < static_cast<size_t>(PoliceCar::kMaxLanes); ++i)
        police->roadWays.emplace_back(Node("Lane" + std::to_string(i), road, {laneX[i], kMarkerHeight, 0.0f})->transform());
}
}  // namespace

void PoliceTemplate::NameLayers() { Physics::SetLayerName(kRoadFurnitureLayer, kRoadFurnitureLayerName); }

Template PoliceTemplate::Build(std::span<const float> laneX) {
    NameLayers();
    auto looks = std::make_shared<PoliceLooks>();
    // The span only borrows the caller's array, while the builder may run long after this call, so
    // it needs its own copy.
    std::vector<float> lanes(laneX.begin(), laneX.end());
    return Template{kName, [looks, lanes] {
        GameObject* root = Node(kName, nullptr);
        PoliceCar* police = Car(root->transform(), *looks);
        LaneMarkers(police, root->transform(), lanes);
        return root;
    }};
}
