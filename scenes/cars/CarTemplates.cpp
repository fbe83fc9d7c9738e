/*
 * Builds the player's vehicles from procedural meshes and registers a template for each car id. A
 * template carries a name and a factory; running the factory goes through BuildVehicle, which
 * picks the measures, creates the rig root, hangs body, wheels and cockpit or rider on it, and
 * then finishes the rig. The root must come first because the builders attach parts to its Body
 * and fill in its fields. Body paint is cached by id in BodyMaterial, so copies of one car share a
 * single material.
 */
#include "scenes/cars/CarTemplates.h"

#include <map>
#include <string>
#include <vector>

#include <algorithm>
#include <utility>

#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "progress/CarTemplateDefaults.h"
#include "progress/GameContext.h"
#include "progress/PlayShare.h"
#include "scenes/cars/CarBody.h"
#include "scenes/cars/CarShapes.h"
#include "scenes/cars/Cockpit.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/MotoModel.h"
#include "scenes/cars/VehicleLooks.h"
#include "scenes/cars/VehicleRig.h"
#include "scenes/cars/WheelModel.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
// Rider and bike trim not shared with the cars.
struct BikeLooks {
    std::shared_ptr<Material> screen = [] {
        auto m = Material::Create(Color(0.13f, 0.17f, 0.23f, 0.45f), "BikeScreen");
        m->renderQueue(RenderQueue::Transparent);
        return m;
    }();
    std::shared_ptr<Material> suit = Material::Create(Color(0.12f, 0.14f, 0.2f), "RiderSuit");
};

// Created when the first bike is built and then shared by every later one, so a change to either
// material shows on all of them.
const BikeLooks& Bike() {
    static const BikeLooks looks;
    return looks;
}

// The baked body under `parent`: the paint on the lower body and the cabin, then the rest.
void Dress(Transform* parent, const BodyMeshes& meshes, const std::shared_ptr<Material>& paint) {
    Shape("Chassis", parent, meshes[Look::Paint], paint, Vector3::zero());
    Shape("Cabin", parent, meshes[Look::Roof], paint, Vector3::zero());
    VehicleLooks::DressTrim(parent, meshes, true);
}

// Appends to wheelMesh in the order of `at`: front left, front right, rear left, rear right for a
// car, front then rear for a bike. The wheels hang from the car's own transform, not from Body.
void Wheels(LineCarControl* car, float radius, float width, const std::vector<Vector3>& at) {
    for (size_t i = 0; i < at.size(); ++i) {
        // The wheel turns about its own x; the tyre inside lies along it.
        Transform* wheel = Node("Wheel" + std::to_string(i), car->transform(), at[i])->transform();
        WheelModel::Dress(wheel, radius, width);
        car->wheelMesh.push_back(wheel);
    }
}

// The rig's logic measures (collider, mounts, trigger reach) are the same for every car;
// the lamps and the flame follow each body.
VehicleRigLayout CarLayout(const CarShape& shape) {
    VehicleRigLayout l;
    l.colliderSize = {1.9f, 1.4f, 4.3f};
    // Half the collider's height, so its underside rests on the road at y 0 and its top is at 1.4.
    l.colliderCenter = {0, 0.7f, 0};
    // Cockpit places the steering wheel, dials and dashboard by constants chosen for this eye (x
    // -0.35, 1.24 m up), so move both together.
    l.eye = {-0.35f, 1.24f, -0.1f};
    l.nearChase = {0, 2.1f, -6.2f};
    l.farChase = {0, 3.6f, -9.5f};
    l.mirror = {0, 1.38f, 0.55f};
    l.rearZ = -2.12f;
    l.frontZ = 2.12f;
    l.halfWidth = 0.9f;
    l.rearWheelZ = -1.35f;
    const float half = shape.length * 0.5f;
    l.lampFrontZ = half - 0.02f;
    // The body's top line is sampled slightly inside each end and the lamp set a little below it,
    // so lamps follow the nose and tail heights of the shape.
    l.lampY = CarBody::TopY(shape, half - 0.06f) - 0.06f;
    l.lampRearZ = -half - 0.01f;
    l.lampRearY = CarBody::TopY(shape, -half + 0.05f) - 0.08f;
    l.lampEdge = CarBody::HalfWidth(shape, half - 0.05f) * 0.66f;
    // The rear-view mirror hangs under the roof's front edge.
    l.mirror = {0, shape.roofY - 0.1f, shape.roofFrontZ + 0.02f};
    // Twin pipes sit closer to the middle than a single one. For the hypercar: x 0.35 * 0.96 =
    // 0.336, y 0.17 + 0.05 = 0.22, z -2.2 - 0.08 = -2.28.
    l.flame = {shape.twinPipes ? 0.35f * shape.halfWidth : 0.45f * shape.halfWidth, shape.sill + 0.05f, -half - 0.08f};
    return l;
}

VehicleRigLayout MotoLayout() {
    VehicleRigLayout l;
    l.colliderSize = {0.8f, 1.4f, 2.2f};
    l.colliderCenter = {0, 0.7f, 0};
    l.eye = {0, 1.45f, -0.15f};
    l.nearChase = {0, 1.9f, -4.8f};
    l.farChase = {0, 3.2f, -8.0f};
    l.mirror = {0.3f, 1.15f, 0.5f};
    l.rearZ = -1.0f;
    l.frontZ = 1.0f;
    l.lampY = 0.85f;
    l.halfWidth = 0.4f;
    // Must match the rear wheel's z in BuildMotoShape.
    l.rearWheelZ = -0.72f;
    l.lampFrontZ = 1.0f;
    l.lampRearZ = -1.0f;
    l.lampRearY = 0.85f;
    l.flame = {0.16f, 0.42f, -0.85f};
    return l;
}

void BuildCarShape(LineCarControl* car, int32_t carId, const CarShape& shape) {
    // With drawing off, the empty set stands in, so no body is baked but the named nodes still
    // exist.
    static const BodyMeshes kNothing;
    Dress(car->Body, Graphics::drawn() ? CarBody::Meshes(shape) : kNothing, CarTemplates::BodyMaterial(carId));
    // Puts the tyre's outer face 4 cm inside the body side. Starter: 0.86 - 0.12 - 0.04 = 0.70 for
    // the centre, 0.82 for the outer face. The centre's height equals the radius, so the tyre
    // touches the road.
    const float x = shape.halfWidth - shape.tyreWidth * 0.5f - 0.04f, r = shape.wheelRadius;
    Wheels(car, r, shape.tyreWidth,
           {{-x, r, shape.frontAxle}, {x, r, shape.frontAxle}, {-x, r, shape.rearAxle}, {x, r, shape.rearAxle}});
    Cockpit::Build(car, shape);
}

void BuildMotoShape(LineCarControl* car, int32_t carId) {
    Transform* body = car->Body;
    const bool faired = carId == 9;
    static const BodyMeshes kNothing;
    const BodyMeshes& bike = Graphics::drawn() ? MotoModel::Bike(faired) : kNothing;
    auto paint = CarTemplates::BodyMaterial(carId);
    // The named parts the garage and the tests know: frame, tank, seat and screen.
    Shape("Frame", body, bike[Look::Trim], VehicleLooks::Of(Look::Trim), Vector3::zero());
    Shape("Tank", body, bike[Look::Paint], paint, Vector3::zero());
    Shape("Bodywork", body, bike[Look::Roof], paint, Vector3::zero());
    Shape("Seat", body, bike[Look::Interior], VehicleLooks::Of(Look::Interior), Vector3::zero());
    for (auto [look, name] : {std::pair{Look::Chrome, "Brightwork"}, std::pair{Look::HeadLens, "HeadLenses"}, std::pair{Look::TailLens, "TailLenses"}})
        Shape(name, body, bike[look], VehicleLooks::Of(look), Vector3::zero());
    Shape("Screen", body, Mesh::Box({0.34f, 0.22f, 0.02f}), Bike().screen, {0, 1.13f, 0.66f}, {-35, 0, 0});
    Wheels(car, 0.32f, 0.16f, {{0, 0.32f, 0.72f}, {0, 0.32f, -0.72f}});

    // The handlebar turns about the steering head (its rest rotation lays the bar's
    // turning axis upright).
    Transform* bar = Shape("Handlebar", body, MotoModel::Handlebar(), VehicleLooks::Of(Look::Trim), {0, 1.05f, 0.55f})->transform();
    car->steeringWheel = bar;
    car->motoSteeringWheeAngleBC = Vector3(-90.0f, 0.0f, 0.0f);
    // Parented to the bar, so the dials turn with the handlebar.
    Cockpit::Gauges(car, bar, {0, 0.08f, 0.02f});
    MotoModel::Rider(car, body, Bike().suit);
}
GameObject* BuildVehicle(int32_t carId) {
    const bool moto = CarTemplateDefaults::IsMoto(carId);
    const CarShape* shape = CarShapes::Player(carId);
    // A car id without a shape of its own gets the body of car 0, which keeps the dereferences
    // below off a null pointer. For a bike the shape may stay null, as it is not read.
    if (!moto && !shape) shape = CarShapes::Player(0);
    const VehicleRigLayout layout = moto ? MotoLayout() : CarLayout(*shape);
    LineCarControl* car = VehicleRig::CreateRoot(carId, moto, layout);
    if (moto)
        BuildMotoShape(car, carId);
    else
        BuildCarShape(car, carId, *shape);
    VehicleRig::Finish(car, layout);
    // The garage repaints the shared body material through this component.
    car->gameObject()->AddComponent<PlayShare>()->bodyMaterial = CarTemplates::BodyMaterial(carId);
    return car->gameObject();
}
}  // namespace

std::shared_ptr<Material> CarTemplates::BodyMaterial(int32_t carId) {
    static std::map<int32_t, std::shared_ptr<Material>> paints;
    // The lookup adds an empty entry for a new id and the reference lets the next line fill it in
    // place. The default colour is applied only then, so a repaint survives later builds of the
    // same car.
    auto& paint = paints[carId];
    if (!paint) paint = Material::Create(CarTemplateDefaults::BodyColor(carId), "CarBody" + std::to_string(carId));
    return paint;
}

Template CarTemplates::Build(int32_t carId) {
    // The id is captured by value because the factory runs later, when the loop in Register has
    // moved on. Nothing is built until then.
    return Template{std::string(GameContext::kCarTemplatePath) + std::to_string(carId), [carId] { return BuildVehicle(carId); }};
}

void CarTemplates::Register() {
    for (int32_t id = 0; id < CarTemplateDefaults::Count(); ++id) {
        Template t = Build(id);
        Resources::RegisterTemplate(t.name, t);
    }
}
