/*
 * Builds the motorbike, its handlebar and its rider from simple solids. Meshes are baked on first
 * use and kept in function statics, so later calls share them. The rider is put together anew for
 * each car: nodes are hung in a tree with the shared meshes, then the animator, the pose and the
 * controller are connected to them.
 */
#include "scenes/cars/MotoModel.h"

#include "platform/core/Animator.h"
#include "platform/render/Graphics.h"
#include "platform/render/RiderPose.h"
#include "run/car/TavidriveController.h"
#include "scenes/cars/ModelKit.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/VehicleLooks.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
void Frame(ModelKit& k, bool faired) {
    // Twin spars from the steering head down to the swing-arm pivot, the engine block
    // below them, the swing arm back to the rear axle, the forks forward to the front one.
    for (float x : {-0.1f, 0.1f}) {
        k.Box(Look::Trim, {0.05f, 0.1f, 0.75f}, {x, 0.78f, 0.2f}, {-18, 0, 0});
        k.Box(Look::Trim, {0.04f, 0.06f, 0.62f}, {x, 0.42f, -0.4f}, {-8, 0, 0});
        // The fork tube and the thicker leg below it share the same tilt and the same x, 0.09
        // either side of the middle. Change them together or the two halves of the fork part.
        k.Cylinder(Look::Chrome, 0.025f, 0.55f, 8, {x * 0.9f, 0.72f, 0.62f}, {-24, 0, 0});
        k.Cylinder(Look::Trim, 0.032f, 0.22f, 8, {x * 0.9f, 0.44f, 0.7f}, {-24, 0, 0});
    }
    k.Box(Look::Trim, {0.34f, 0.32f, 0.42f}, {0, 0.5f, 0.05f});
    // Laid across the bike by the 90 degree turn. At 0.36 it is wider than the 0.34 block, so 0.01
    // shows on each side.
    k.Cylinder(Look::Trim, 0.12f, 0.36f, 12, {0, 0.5f, 0.25f}, {0, 0, 90});
    // Exhaust: header under the engine, silencer up beside the tail.
    k.Cylinder(Look::Chrome, 0.035f, 0.55f, 8, {0.14f, 0.32f, -0.1f}, {90, 0, 0});
    k.Cylinder(Look::Chrome, 0.06f, 0.42f, 12, {0.16f, 0.46f, -0.55f}, {75, 0, 0});
    // Rear mudguard and number plate.
    k.Box(Look::Trim, {0.18f, 0.02f, 0.3f}, {0, 0.7f, -0.88f}, {25, 0, 0});
    if (!faired) k.Cylinder(Look::Trim, 0.11f, 0.1f, 14, {0, 1.0f, 0.76f}, {90, 0, 0});
}

// The tank must stay under Paint and be added for both variants: Bike takes a Paint mesh as the
// sign that a variant is already baked.
void Bodywork(ModelKit& k, bool faired) {
    // The tank on the spine and the tail unit behind the seat.
    k.Ellipsoid(Look::Paint, {0.19f, 0.13f, 0.3f}, {0, 0.97f, 0.28f}, {-8, 0, 0}, 12, 6);
    k.Ellipsoid(Look::Roof, {0.12f, 0.08f, 0.3f}, {0, 0.9f, -0.62f}, {-14, 0, 0}, 10, 5);
    k.Ellipsoid(Look::Interior, {0.14f, 0.05f, 0.3f}, {0, 0.92f, -0.2f}, {-4, 0, 0}, 10, 4);
    k.Box(Look::Roof, {0.14f, 0.02f, 0.36f}, {0, 0.67f, 0.78f}, {-10, 0, 0});   // front mudguard
    k.Box(Look::TailLens, {0.12f, 0.05f, 0.03f}, {0, 0.9f, -0.93f});
    if (faired) {
        // Full fairing: the nose round the lamps and the sides down over the engine.
        k.Ellipsoid(Look::Roof, {0.23f, 0.2f, 0.32f}, {0, 0.9f, 0.6f}, {-20, 0, 0}, 12, 6);
        for (float x : {-0.17f, 0.17f}) k.Box(Look::Roof, {0.03f, 0.36f, 0.55f}, {x, 0.58f, 0.2f}, {-10, 0, 0});
        k.Box(Look::Roof, {0.3f, 0.06f, 0.5f}, {0, 0.3f, 0.12f});
        for (float x : {-0.07f, 0.07f}) k.Box(Look::HeadLens, {0.1f, 0.05f, 0.03f}, {x, 0.92f, 0.9f}, {-20, 0, 0});
    } else {
        // The lens spans z 0.81 to 0.83. The lamp housing from Frame, 0.1 deep around 0.76, ends
        // at 0.81, so the lens sits right on its front.
        k.Cylinder(Look::HeadLens, 0.1f, 0.02f, 14, {0, 1.0f, 0.82f}, {90, 0, 0});
        for (float x : {-0.17f, 0.17f}) k.Box(Look::Roof, {0.03f, 0.14f, 0.28f}, {x, 0.86f, 0.26f}, {0, 0, x < 0 ? 8.0f : -8.0f});
    }
}

struct RiderMeshes {
    std::shared_ptr<Mesh> torso, head, visor, thigh, shin, boot, arm;
};

// Each part gets a kit of its own, because Bake would merge pieces of one look into a single mesh
// and they could no longer move apart. The look is only the list to bake from here; the material
// is chosen when the part is hung.
RiderMeshes BakeRider() {
    RiderMeshes r;
    ModelKit t;
    // Raised so that the torso reaches from y -0.02 to 0.58, which leaves its origin near the
    // hips: leaning the node tips the body from there.
    t.Ellipsoid(Look::Trim, {0.2f, 0.3f, 0.14f}, {0, 0.28f, 0}, {0, 0, 0}, 10, 6);
    t.Ellipsoid(Look::Trim, {0.24f, 0.08f, 0.12f}, {0, 0.52f, 0.01f}, {0, 0, 0}, 10, 4);
    r.torso = t.Bake(Look::Trim);
    ModelKit h;
    h.Ellipsoid(Look::Trim, {0.15f, 0.15f, 0.17f}, Vector3::zero(), {0, 0, 0}, 12, 7);
    r.head = h.Bake(Look::Trim);
    ModelKit v;
    v.Ellipsoid(Look::Glass, {0.12f, 0.06f, 0.08f}, {0, 0.0f, 0.11f}, {0, 0, 0}, 10, 4);
    r.visor = v.Bake(Look::Glass);
    ModelKit a;
    a.Cylinder(Look::Trim, 0.05f, 0.5f, 8, {0, -0.22f, 0.1f}, {-60, 0, 0});
    r.arm = a.Bake(Look::Trim);
    ModelKit th;
    // Turned by 80 degrees, the cylinder covers about -0.02 to 0.42 along z. The thigh therefore
    // turns at the hip, and its far end meets the shin, which is hung at z 0.42.
    th.Cylinder(Look::Trim, 0.075f, 0.45f, 8, {0, 0, 0.2f}, {80, 0, 0});
    r.thigh = th.Bake(Look::Trim);
    ModelKit sh;
    sh.Cylinder(Look::Trim, 0.06f, 0.42f, 8, {0, -0.2f, -0.04f}, {-15, 0, 0});
    r.shin = sh.Bake(Look::Trim);
    ModelKit b;
    b.Box(Look::Trim, {0.1f, 0.1f, 0.26f}, {0, 0, 0.05f});
    r.boot = b.Bake(Look::Trim);
    return r;
}

// Nothing is baked in a run that draws nothing: the rider is only nodes there.
const RiderMeshes& Rider() {
    // All its meshes are null, so the code that hangs the parts needs no branch of its own for a
    // run without drawing.
    static const RiderMeshes none;
    if (!Graphics::drawn()) return none;
    static const RiderMeshes baked = BakeRider();
    return baked;
}
}  // namespace

namespace MotoModel {
const BodyMeshes& Bike(bool faired) {
    static BodyMeshes baked[2];
    BodyMeshes& b = baked[faired ? 1 : 0];
    // Each variant is baked the first time it is asked for; the reference returned stays valid
    // because the slots are static.
    if (!b[Look::Paint]) {
        ModelKit kit;
        Frame(kit, faired);
        Bodywork(kit, faired);
        b = kit.BakeAll();
    }
    return b;
}

std::shared_ptr<Mesh> Handlebar() {
    static const std::shared_ptr<Mesh> bar = [] {
        ModelKit k;
        k.Cylinder(Look::Trim, 0.018f, 0.62f, 8, Vector3::zero(), {0, 0, 90});
        // The bar ends at 0.31 on each side and the grips run from 0.22 to 0.34, so they cover its
        // ends.
        for (float x : {-0.28f, 0.28f}) k.Cylinder(Look::Trim, 0.026f, 0.12f, 8, {x, 0, 0}, {0, 0, 90});
        k.Box(Look::Trim, {0.1f, 0.06f, 0.06f}, Vector3::zero());
        return k.Bake(Look::Trim);
    }();
    return bar;
}

void Rider(LineCarControl* car, Transform* body, const std::shared_ptr<Material>& suit) {
    // The leading :: picks the mesh getter above; the plain name would find this function instead.
    const RiderMeshes& m = ::Rider();
    GameObject* rider = Node("Rider", body, {0, 0.95f, -0.25f});
    auto* animator = rider->AddComponent<Animator>();
    for (const char* p : {"steer", "shifting", "danger", "reversing"}) animator->AddFloat(p);
    // Leaning forward over the tank, arms out to the grips.
    Transform* torso = Shape("Torso", rider->transform(), m.torso, suit, {0, 0.02f, 0}, {35, 0, 0})->transform();
    // Tilted back 30 degrees against the torso's 35, which leaves the head only 5 degrees down,
    // looking ahead.
    Transform* head = Shape("Head", torso, m.head, VehicleLooks::Helmet(), {0, 0.68f, 0.06f}, {-30, 0, 0})->transform();
    Shape("Visor", head, m.visor, VehicleLooks::Of(Look::Glass), Vector3::zero());
    // The arms hang from the torso and follow its lean. The thighs hang from the rider node, at
    // 0.8 of the shoulder offset (0.16), and stay on the seat when the torso moves.
    for (float x : {-0.2f, 0.2f}) {
        Shape(x < 0 ? "LeftArm" : "RightArm", torso, m.arm, suit, {x, 0.5f, 0.02f}, {-20, 0, x < 0 ? 10.0f : -10.0f});
        Transform* thigh = Shape(x < 0 ? "LeftThigh" : "RightThigh", rider->transform(), m.thigh, suit, {x * 0.8f, 0.02f, -0.05f})->transform();
        Shape("Shin", thigh, m.shin, suit, {0, 0, 0.42f});
    }
    // The feet are children of the rider, not of the shins, so the pose can move the left one
    // without turning the leg.
    Transform* foot = Shape("LeftFoot", rider->transform(), m.boot, VehicleLooks::Of(Look::Trim), {-0.2f, -0.48f, 0.15f})->transform();
    Shape("RightFoot", rider->transform(), m.boot, VehicleLooks::Of(Look::Trim), {0.2f, -0.48f, 0.15f});
    // Done once the whole figure is hung. A part added after this loop would keep its own layer
    // and show up in the view from the saddle.
    for (Transform* part : rider->GetComponentsInChildren<Transform>(true)) part->gameObject()->layer = kRiderLayer;
    auto* pose = rider->AddComponent<RiderPose>();
    pose->animator = animator;
    pose->body = torso;
    pose->head = head;
    pose->leftFoot = foot;
    // The controller and the pose share one animator, so both work with the same four floats.
    rider->AddComponent<TavidriveController>()->animator = animator;
    car->hand = rider;
}
}  // namespace MotoModel
