/*
 * Builds the player's cars and motorbikes from boxes and cylinders and registers them as templates
 * by id. A template only stores a builder; when that runs, it creates the rig root, hangs the
 * shape for the vehicle kind on it, and then finishes the rig with the same layout. The shape step
 * also fills in the links the run drives, such as needles, wheels and hands. Trim materials are
 * shared by all vehicles, while body paint is shared per car id.
 */
#include "scenes/cars/CarTemplates.h"

#include <map>
#include <string>
#include <vector>

#include "platform/core/Animator.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/CockpitHandsPose.h"
#include "platform/render/Mesh.h"
#include "platform/render/RiderPose.h"
#include "progress/CarTemplateDefaults.h"
#include "progress/GameContext.h"
#include "progress/PlayShare.h"
#include "run/HandAniController.h"
#include "run/TavidriveController.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/VehicleRig.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
// Materials and meshes that do not depend on the car id. Body paint is kept apart from them, so a
// repaint leaves tyres, glass and rider as they are.
struct TrimLooks {
    // Tinted and see-through: the driver's view from mount 0 is through the windscreen.
    std::shared_ptr<Material> glass = [] {
        auto m = Material::Create(Color(0.13f, 0.17f, 0.23f, 0.3f), "CarGlass");
        m->renderQueue(RenderQueue::Transparent);
        return m;
    }();
    std::shared_ptr<Material> tyre = Material::Create(Color(0.07f, 0.07f, 0.07f), "CarTyre");
    std::shared_ptr<Material> rim = Material::Create(Color(0.72f, 0.74f, 0.78f), "CarRim");
    std::shared_ptr<Material> dash = Material::Create(Color(0.10f, 0.10f, 0.11f), "CarDash");
    std::shared_ptr<Material> needle = Material::Create(Color(1.0f, 0.25f, 0.1f), "CarNeedle");
    std::shared_ptr<Material> skin = Material::Create(Color(0.85f, 0.65f, 0.5f), "DriverSkin");
    std::shared_ptr<Material> suit = Material::Create(Color(0.12f, 0.14f, 0.2f), "RiderSuit");
    std::shared_ptr<Material> helmet = Material::Create(Color(0.9f, 0.9f, 0.92f), "RiderHelmet");
    std::shared_ptr<Mesh> needleMesh = Mesh::Box({0.012f, 0.07f, 0.005f});
    std::shared_ptr<Mesh> hand = Mesh::Box({0.07f, 0.05f, 0.1f});
};

// The looks are created on the first call, when a vehicle is first built, and not during program
// start-up. They then live until the program ends.
const TrimLooks& Trim() {
    static const TrimLooks looks;
    return looks;
}

// Gauges in front of the driver: the speedometer needle sweeps from its rest angle
// (90°, pointing left) clockwise; the rev needle rests at 131°.
void Gauges(LineCarControl* car, Transform* parent, Vector3 at) {
    // The needles are children of the panel, so they move with it. The panel is 0.04 deep, which
    // puts its near face at z -0.02; a needle 0.005 thick centred at -0.025 ends at -0.0225, just
    // clear of that face.
    Transform* panel = Shape("Dash", parent, Mesh::Box({0.5f, 0.12f, 0.04f}), Trim().dash, at)->transform();
    car->speedPointer = Shape("SpeedPointer", panel, Trim().needleMesh, Trim().needle, {-0.1f, 0, -0.025f}, {0, 0, 90})->transform();
    car->gearPointer = Shape("GearPointer", panel, Trim().needleMesh, Trim().needle, {0.1f, 0, -0.025f}, {0, 0, 131})->transform();
}

// Adds one wheel per position and appends it to the car's wheelMesh in the same order. The wheels
// hang on the car's root and not on Body, so moving or tilting Body alone leaves them in place.
void Wheels(LineCarControl* car, float radius, float width, const std::vector<Vector3>& at) {
    auto tyre = Mesh::Cylinder(radius, width, 18);
    // The hub is 0.02 wider than the tyre, so it stands out 1 cm on both sides and stays visible.
    auto hub = Mesh::Cylinder(radius * 0.55f, width + 0.02f, 12);
    for (size_t i = 0; i < at.size(); ++i) {
        // The wheel turns about its own x; the cylinder inside lies along it.
        Transform* wheel = Node("Wheel" + std::to_string(i), car->transform(), at[i])->transform();
        Transform* t = Shape("Tyre", wheel, tyre, Trim().tyre, Vector3::zero(), {0, 0, 90})->transform();
        // As a child of the tyre, the hub inherits its 90 degree roll and needs none of its own.
        Shape("Hub", t, hub, Trim().rim, Vector3::zero());
        car->wheelMesh.push_back(wheel);
    }
}

// Positions are relative to the car's root, with the road at y 0: the collider is 1.4 high and
// centred at 0.7, so it stands on the road. Keep these numbers in step with the shape in
// BuildCarShape; rearWheelZ, for one, repeats the z of its rear wheels.
VehicleRigLayout CarLayout() {
    VehicleRigLayout l;
    l.colliderSize = {1.9f, 1.4f, 4.3f};
    l.colliderCenter = {0, 0.7f, 0};
    l.eye = {-0.35f, 1.24f, -0.1f};
    l.nearChase = {0, 2.1f, -6.2f};
    l.farChase = {0, 3.6f, -9.5f};
    l.mirror = {0, 1.38f, 0.55f};
    l.rearZ = -2.12f;
    l.frontZ = 2.12f;
    l.halfWidth = 0.9f;
    l.rearWheelZ = -1.35f;
    return l;
}

// The motorbike's counterpart, to be kept in step with BuildMotoShape in the same way. It also
// sets lampY, which the car leaves at the layout's default.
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
    l.rearWheelZ = -0.72f;
    return l;
}

// Needs a car whose Body already exists, so it runs after VehicleRig::CreateRoot.
void BuildCarShape(LineCarControl* car, int32_t carId) {
    Transform* body = car->Body;
    auto paint = CarTemplates::BodyMaterial(carId);
    Shape("Chassis", body, Mesh::Box({1.8f, 0.6f, 4.2f}), paint, {0, 0.6f, 0});
    // The chassis reaches up to 0.6 + 0.3 = 0.9, and the cabin starts at 1.15 - 0.25 = 0.9, so the
    // two meet without a gap.
    Shape("Cabin", body, Mesh::Box({1.6f, 0.5f, 2.1f}), paint, {0, 1.15f, -0.3f});
    // The cabin's front face is at -0.3 + 1.05 = 0.75; the glass is centred 1 cm ahead of it, and
    // the rear window 1 cm behind the back face at -1.35.
    Shape("Windscreen", body, Mesh::Box({1.5f, 0.42f, 0.04f}), Trim().glass, {0, 1.15f, 0.76f}, {-25, 0, 0});
    Shape("RearWindow", body, Mesh::Box({1.5f, 0.4f, 0.04f}), Trim().glass, {0, 1.15f, -1.36f}, {20, 0, 0});
    // Front pair first, left before right. The height equals the radius, so the tyres just touch
    // the road.
    Wheels(car, 0.35f, 0.25f, {{-0.85f, 0.35f, 1.35f}, {0.85f, 0.35f, 1.35f}, {-0.85f, 0.35f, -1.35f}, {0.85f, 0.35f, -1.35f}});

    // Cockpit: the gauges and the driver's hands on the wheel and the gear lever.
    Transform* cockpit = Node("Cockpit", body)->transform();
    Gauges(car, cockpit, {-0.35f, 0.98f, 0.55f});
    GameObject* hands = Node("Hands", cockpit);
    auto* animator = hands->AddComponent<Animator>();
    animator->AddFloat("steer");
    animator->AddBool("shiftgear");
    Transform* wheel =
        Shape("SteeringWheel", hands->transform(), Mesh::Cylinder(0.19f, 0.03f, 20), Trim().dash, {-0.35f, 0.92f, 0.42f}, {-60, 0, 0})
            ->transform();
    Shape("LeftHand", hands->transform(), Trim().hand, Trim().skin, {-0.52f, 0.98f, 0.4f});
    Shape("RightHand", hands->transform(), Trim().hand, Trim().skin, {-0.18f, 0.98f, 0.4f});
    Shape("GearLever", hands->transform(), Mesh::Box({0.04f, 0.2f, 0.04f}), Trim().dash, {0.05f, 0.72f, 0.15f});
    // The pose and the hand controller must share this one animator, since it is what connects
    // them.
    auto* pose = hands->AddComponent<CockpitHandsPose>();
    pose->animator = animator;
    pose->wheel = wheel;
    auto* handsAni = hands->AddComponent<HandAniController>();
    handsAni->animator = animator;
    car->handAniController = handsAni;
    car->hand = hands;
}

// Like BuildCarShape, this needs Body to exist. There is no hand controller here: the rider's own
// controller takes that part.
void BuildMotoShape(LineCarControl* car, int32_t carId) {
    Transform* body = car->Body;
    auto paint = CarTemplates::BodyMaterial(carId);
    Shape("Frame", body, Mesh::Box({0.32f, 0.45f, 1.5f}), paint, {0, 0.62f, 0});
    Shape("Tank", body, Mesh::Box({0.42f, 0.25f, 0.55f}), paint, {0, 0.95f, 0.25f});
    Shape("Seat", body, Mesh::Box({0.3f, 0.1f, 0.6f}), Trim().dash, {0, 0.92f, -0.35f});
    Shape("Screen", body, Mesh::Box({0.34f, 0.22f, 0.03f}), Trim().glass, {0, 1.15f, 0.62f}, {-30, 0, 0});
    Wheels(car, 0.32f, 0.14f, {{0, 0.32f, 0.72f}, {0, 0.32f, -0.72f}});

    // The handlebar turns about the steering head (its rest rotation lays the bar's
    // turning axis upright).
    Transform* bar = Shape("Handlebar", body, Mesh::Box({0.7f, 0.04f, 0.04f}), Trim().dash, {0, 1.05f, 0.55f})->transform();
    car->steeringWheel = bar;
    car->motoSteeringWheeAngleBC = Vector3(-90.0f, 0.0f, 0.0f);
    // The gauges hang on the bar, so they turn with it when the rider steers.
    Gauges(car, bar, {0, 0.08f, 0.02f});

    GameObject* rider = Node("Rider", body, {0, 0.95f, -0.25f});
    auto* animator = rider->AddComponent<Animator>();
    for (const char* p : {"steer", "shifting", "danger", "reversing"}) animator->AddFloat(p);
    // The head is a child of the torso and follows its lean; the foot hangs on the rider node, so
    // leaning the torso does not move it.
    Transform* torso = Shape("Torso", rider->transform(), Mesh::Box({0.38f, 0.55f, 0.25f}), Trim().suit, {0, 0.3f, 0}, {25, 0, 0})->transform();
    Transform* head = Shape("Head", torso, Mesh::Box({0.26f, 0.26f, 0.28f}), Trim().helmet, {0, 0.42f, 0.05f})->transform();
    Transform* foot = Shape("LeftFoot", rider->transform(), Mesh::Box({0.1f, 0.1f, 0.25f}), Trim().suit, {-0.22f, -0.55f, 0.1f})->transform();
    auto* pose = rider->AddComponent<RiderPose>();
    pose->animator = animator;
    pose->body = torso;
    pose->head = head;
    pose->leftFoot = foot;
    // With the animator set here, the controller's Start skips its search for one.
    rider->AddComponent<TavidriveController>()->animator = animator;
    // The field that holds the cockpit hands in a car holds the whole rider on a bike.
    car->hand = rider;
}

// The order matters: the shape needs the root's Body, and both rig calls must get the same layout.
GameObject* BuildVehicle(int32_t carId) {
    const bool moto = CarTemplateDefaults::IsMoto(carId);
    const VehicleRigLayout layout = moto ? MotoLayout() : CarLayout();
    LineCarControl* car = VehicleRig::CreateRoot(carId, moto, layout);
    if (moto)
        BuildMotoShape(car, carId);
    else
        BuildCarShape(car, carId);
    VehicleRig::Finish(car, layout);
    // The garage repaints the shared body material through this component.
    car->gameObject()->AddComponent<PlayShare>()->bodyMaterial = CarTemplates::BodyMaterial(carId);
    return car->gameObject();
}
}  // namespace

// The first request for an id creates its paint; later ones return the same material, so a colour
// set on it lasts and is not reset when another copy is built.
std::shared_ptr<Material> CarTemplates::BodyMaterial(int32_t carId) {
    static std::map<int32_t, std::shared_ptr<Material>> paints;
    auto& paint = paints[carId];
    if (!paint) paint = Material::Create(CarTemplateDefaults::BodyColor(carId), "CarBody" + std::to_string(carId));
    return paint;
}

// Builds no objects yet. The id is captured by value, so the builder stays valid after this call
// returns.
Template CarTemplates::Build(int32_t carId) {
    return Template{std::string(GameContext::kCarTemplatePath) + std::to_string(carId), [carId] { return BuildVehicle(carId); }};
}

// Ids run without gaps from 0 to Count() - 1; id 3 is registered as "Cars/Car3".
void CarTemplates::Register() {
    for (int32_t id = 0; id < CarTemplateDefaults::Count(); ++id) {
        Template t = Build(id);
        Resources::RegisterTemplate(t.name, t);
    }
}
