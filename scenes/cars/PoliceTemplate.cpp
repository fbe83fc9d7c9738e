#include "scenes/cars/PoliceTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "scenes/cars/CarBody.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/VehicleLooks.h"
#include "scenes/cars/WheelModel.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
// Level design: a saloon a little longer than the player's car, quick off the mark and
// leaning hard into its lane changes.
constexpr float kWidth = 1.86f, kLength = 4.8f, kBodyHeight = 0.72f, kCabinHeight = 0.55f;
// The trigger's measures.
constexpr float kFloor = 0.34f * 0.6f;
constexpr float kStartSpeed = 18.0f;   // m/s
constexpr float kFullSteerYaw = 12.0f; // degrees
constexpr float kTurnRate = 6.0f;
// The lane rays run at bumper height, so they meet every traffic car's box.
constexpr float kMarkerHeight = 0.7f;
constexpr float kSirenVolume = 0.7f;

struct PoliceLooks {
    std::shared_ptr<Material> black = Material::Create(Color(0.05f, 0.05f, 0.07f), "PoliceBlack");
    std::shared_ptr<Material> white = Material::Create(Color(0.93f, 0.93f, 0.95f), "PoliceWhite");
    std::shared_ptr<Material> stripe = Material::Create(Color(0.1f, 0.25f, 0.75f), "PoliceStripe");
    std::shared_ptr<Material> blue = Material::Create(Color(0.1f, 0.3f, 1.0f), "PoliceBlue");
    std::shared_ptr<Material> red = Material::Create(Color(1.0f, 0.08f, 0.05f), "PoliceRed");
    std::shared_ptr<Mesh> doors, stripes, bar;
    // Off-centre on its turning node, so it sweeps round like a rotating lamp.
    std::shared_ptr<Mesh> beacon = Mesh::Box({0.22f, 0.12f, 0.18f}, {0.0f, 0.0f, 0.06f});
    std::shared_ptr<AudioClip> siren = Resources::Load<AudioClip>(PoliceTemplate::kSirenClip);
    PoliceLooks() {
        blue->SetColor("_EmissionColor", Color(0.1f, 0.3f, 1.0f));
        red->SetColor("_EmissionColor", Color(1.0f, 0.08f, 0.05f));
        if (!Graphics::drawn()) return;
        const CarShape& car = CarShapes::Patrol();
        // The livery: white doors on a black car, a blue stripe along them.
        ModelKit white, blueStripe, trim;
        const float doorsFront = car.cowlZ - 0.05f, doorsRear = car.glassEndZ + 0.1f;
        const float doorsLen = doorsFront - doorsRear, doorsZ = (doorsFront + doorsRear) * 0.5f;
        const float low = car.sill + 0.1f, high = car.beltY - 0.03f;
        for (float side : {-1.0f, 1.0f}) {
            white.Box(Look::Paint, {0.02f, high - low, doorsLen}, {side * (car.halfWidth + 0.005f), (high + low) * 0.5f, doorsZ});
            blueStripe.Box(Look::Paint, {0.02f, 0.07f, doorsLen}, {side * (car.halfWidth + 0.012f), low + (high - low) * 0.55f, doorsZ});
        }
        // A push bar on the nose and the light bar's base on the roof.
        trim.Box(Look::Trim, {1.1f, 0.35f, 0.08f}, {0, car.sill + 0.25f, car.length * 0.5f + 0.06f});
        for (float x : {-0.35f, 0.35f}) trim.Box(Look::Trim, {0.06f, 0.45f, 0.14f}, {x, car.sill + 0.25f, car.length * 0.5f + 0.02f});
        trim.Box(Look::Trim, {1.2f, 0.07f, 0.28f}, {0, car.roofY + 0.05f, (car.roofFrontZ + car.roofRearZ) * 0.5f + 0.1f});
        doors = white.Bake(Look::Paint);
        stripes = blueStripe.Bake(Look::Paint);
        bar = trim.Bake(Look::Trim);
    }
};

// An axle at z whose two wheels turn with it about its x axis.
Transform* Axle(const std::string& name, Transform* parent, float z) {
    const CarShape& car = CarShapes::Patrol();
    Transform* axle = Node(name, parent, {0.0f, car.wheelRadius, z})->transform();
    const float x = car.halfWidth - car.tyreWidth * 0.5f - 0.04f;
    for (float s : {-1.0f, 1.0f}) Node(name + (s < 0 ? "L" : "R"), axle, {s * x, 0.0f, 0.0f});
    WheelModel::DressAxle(axle, car.wheelRadius, car.tyreWidth, x, true);
    return axle;
}

PoliceCar* Car(Transform* parent, const PoliceLooks& looks) {
    GameObject* root = Node("PoliceCar", parent);
    root->tag = PoliceCar::kTag;
    const float top = kFloor + kBodyHeight + kCabinHeight;
    // A trigger, not a solid: the player's contact handler never sees the police car.
    ModelParts::Trigger(root, {kWidth, top, kLength}, {0.0f, top * 0.5f, 0.0f});

    const CarShape& car = CarShapes::Patrol();
    static const BodyMeshes kNothing;
    const BodyMeshes& body3d = Graphics::drawn() ? CarBody::Meshes(car) : kNothing;
    Transform* body = Node("Body", root->transform())->transform();
    Shape("Lower", body, body3d[Look::Paint], looks.black, Vector3::zero());
    Shape("Cabin", body, body3d[Look::Roof], looks.white, Vector3::zero());
    Shape("Doors", body, looks.doors, looks.white, Vector3::zero());
    Shape("Stripe", body, looks.stripes, looks.stripe, Vector3::zero());
    VehicleLooks::DressTrim(body, body3d, false);
    Transform* bar = Shape("LightBar", body, looks.bar, VehicleLooks::Of(Look::Trim), Vector3::zero())->transform();
    const Vector3 barAt{0.0f, car.roofY + 0.14f, (car.roofFrontZ + car.roofRearZ) * 0.5f + 0.1f};
    Transform* blue = Node("BlueLight", bar, barAt + Vector3{-0.35f, 0.0f, 0.0f})->transform();
    Shape("Lamp", blue, looks.beacon, looks.blue, Vector3::zero());
    // Half a turn apart, so the two beams never point the same way.
    Transform* red = Node("RedLight", bar, barAt + Vector3{0.35f, 0.0f, 0.0f}, {0.0f, 180.0f, 0.0f})->transform();
    Shape("Lamp", red, looks.beacon, looks.red, Vector3::zero());

    Transform* front = Axle("FrontWheel", body, car.frontAxle);
    Transform* rear = Axle("BackWheel", body, car.rearAxle);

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
