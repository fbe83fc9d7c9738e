#include "scenes/cars/Cockpit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Animator.h"
#include "platform/render/CockpitHandsPose.h"
#include "platform/render/Graphics.h"
#include "run/car/HandAniController.h"
#include "scenes/cars/CarBody.h"
#include "scenes/cars/ModelKit.h"
#include "scenes/cars/ModelParts.h"
#include "scenes/cars/VehicleLooks.h"

using ModelParts::Node;
using ModelParts::Shape;

namespace {
// The driver sits on the left: the wheel is in line with the eye.
constexpr float kDriverX = -0.35f;
constexpr float kRimRadius = 0.18f;
constexpr float kWheelTilt = 24.0f;   // degrees the wheel's top leans away from the driver
// Heights for the eye at 1.24 m: the hub 0.27 m below it, the dials just above the hub.
constexpr float kWheelY = 0.97f, kGaugesY = 1.06f;

constexpr float kForearm = 0.28f;    // wrist to elbow

// A hand gripping the rim, in the frame of the rim at the grip: x points out from the hub
// for the right hand (`side` 1) and is mirrored for the left, y runs along the rim, z
// points away from the driver.
struct Grip {
    float side;
    // The rim's centre line curves in towards the hub away from the grip.
    Vector3 Rim(float y) const { return {-side * (kRimRadius - std::sqrt(kRimRadius * kRimRadius - y * y)), y, 0}; }
    // `r` from the rim's centre at `y`, `deg` round it: 0 outwards, 90 away from the
    // driver, 180 towards the hub, 270 towards the driver.
    Vector3 Around(float y, float deg, float r) const {
        const float a = deg * 0.017453293f;
        return Rim(y) + Vector3{side * r * std::cos(a), 0, r * std::sin(a)};
    }
    Vector3 At(float out, float y, float z) const { return {side * out, y, z}; }
};

// The wrist, where the sleeve starts, and the way the forearm leaves it at rest: out,
// down and back towards the driver's elbow.
constexpr float kWristOut = 0.066f, kWristY = 0.038f, kWristZ = -0.04f;
Vector3 ForearmWay(float side) { return Vector3{side * 0.42f, -0.72f, -0.55f}.normalized(); }

// The hand holds the rim just above the spoke, its back to the driver: the knuckles stand
// on the rim's near face by the hub, the fingers curl over the rim's inside edge and round
// behind it, and the thumb lies along the spoke.
std::shared_ptr<Mesh> HandMesh(float side) {
    const Grip g{side};
    ModelKit h;
    // Index to little finger, each three bones.
    struct Finger {
        float y, width, tipDeg;
    };
    const Finger fingers[] = {{0.02f, 0.0088f, 40}, {0.038f, 0.0093f, 35}, {0.056f, 0.0088f, 42}, {0.073f, 0.0076f, 60}};
    Vector3 knuckles;
    for (const Finger& f : fingers) {
        const Vector3 joints[] = {g.Around(f.y, 242, 0.041f), g.Around(f.y, 168, 0.0275f), g.Around(f.y, 100, 0.027f),
                                  g.Around(f.y, f.tipDeg, 0.026f)};
        knuckles += joints[0] * 0.25f;
        const float taper[] = {1.0f, 0.93f, 0.85f, 0.68f};
        // The first bone starts inside the back of the hand, a little wider, for the knuckle.
        h.Segment(Look::Trim, joints[0] + (joints[0] - joints[1]) * 0.2f, joints[1], {0.0095f, f.width * 1.08f},
                  {0.0085f * taper[1], f.width * taper[1]}, Vector3::up());
        for (int b = 1; b < 3; ++b)
            h.Segment(Look::Trim, joints[b], joints[b + 1], {0.0085f * taper[b], f.width * taper[b]},
                      {0.0085f * taper[b + 1], f.width * taper[b + 1]}, Vector3::up());
    }
    // The back of the hand, from the wrist out beside the rim to the knuckles.
    h.Segment(Look::Trim, g.At(kWristOut, kWristY, kWristZ), knuckles + Vector3{side * 0.006f, 0, 0.004f}, {0.015f, 0.027f},
              {0.012f, 0.04f}, Vector3::up(), 8);
    // The thumb from the heel of the hand over the rim and along the spoke.
    const Vector3 thumb[] = {g.At(0.05f, 0.014f, -0.036f), g.At(0.004f, 0.004f, -0.024f), g.At(-0.026f, 0.0f, -0.013f),
                             g.At(-0.048f, -0.002f, -0.01f)};
    const float thumbR[] = {0.011f, 0.0098f, 0.0088f, 0.007f};
    for (int b = 0; b < 3; ++b)
        h.Segment(Look::Trim, thumb[b], thumb[b + 1], {thumbR[b], thumbR[b]}, {thumbR[b + 1], thumbR[b + 1]}, Vector3::back());
    return h.Bake(Look::Trim);
}

struct CockpitMeshes {
    std::shared_ptr<Mesh> needle = Mesh::Box({0.01f, 0.065f, 0.004f});
    std::shared_ptr<Mesh> dial, wheel, hand[2], sleeve, lever, knob;
    explicit CockpitMeshes(bool bake) {
        if (!bake) return;
        ModelKit d;
        for (float x : {-0.1f, 0.1f}) d.Cylinder(Look::Interior, 0.07f, 0.01f, 18, {x, 0, -0.021f}, {90, 0, 0});
        dial = d.Bake(Look::Interior);

        // The wheel lies in its own xy plane and turns about its z (the column).
        ModelKit w;
        for (int k = 0; k < 20; ++k) {
            const float a = static_cast<float>(k) * 18.0f, rad = a * 0.017453293f;
            w.Box(Look::Trim, {0.032f, 2.0f * kRimRadius * std::sin(0.16f) + 0.008f, 0.034f},
                  {kRimRadius * std::cos(rad), kRimRadius * std::sin(rad), 0}, {0, 0, a});
        }
        for (float a : {0.0f, 180.0f, 270.0f}) {
            const float rad = a * 0.017453293f;
            w.Box(Look::Trim, {kRimRadius, 0.03f, 0.016f}, {0.5f * kRimRadius * std::cos(rad), 0.5f * kRimRadius * std::sin(rad), 0.01f},
                  {0, 0, a});
        }
        w.Cylinder(Look::Trim, 0.05f, 0.04f, 14, {0, 0, 0.012f}, {90, 0, 0});
        w.Cylinder(Look::Trim, 0.025f, 0.3f, 8, {0, 0, 0.17f}, {90, 0, 0});
        wheel = w.Bake(Look::Trim);

        for (int i = 0; i < 2; ++i) hand[i] = HandMesh(i == 0 ? -1.0f : 1.0f);
        ModelKit s;
        // The forearm runs from the wrist at the origin along -z to the elbow.
        s.Segment(Look::Trim, {0, 0, 0.012f}, {0, 0, -kForearm}, {0.03f, 0.027f}, {0.042f, 0.038f}, Vector3::up(), 8);
        sleeve = s.Bake(Look::Trim);

        ModelKit l;
        l.Cylinder(Look::Trim, 0.012f, 0.2f, 8, {0, 0.1f, 0});
        l.Box(Look::Trim, {0.14f, 0.03f, 0.18f}, {0, 0.01f, 0});
        lever = l.Bake(Look::Trim);
        ModelKit k;
        k.Ellipsoid(Look::Chrome, {0.028f, 0.028f, 0.028f}, {0, 0.21f, 0});
        knob = k.Bake(Look::Chrome);
    }
};

// Nothing is baked in a run that draws nothing: the parts are only nodes there.
const CockpitMeshes& Meshes() {
    static const CockpitMeshes none(false);
    if (!Graphics::drawn()) return none;
    static const CockpitMeshes meshes(true);
    return meshes;
}
}  // namespace

namespace Cockpit {
// The speedometer needle sweeps from its rest angle (90°, pointing left) clockwise; the
// rev needle rests at 131°.
Transform* Gauges(LineCarControl* car, Transform* parent, Vector3 at) {
    const auto& m = Meshes();
    Transform* panel = Shape("Dash", parent, Mesh::Box({0.5f, 0.16f, 0.04f}), VehicleLooks::Of(Look::Interior), at)->transform();
    Shape("Dials", panel, m.dial, VehicleLooks::Dial(), Vector3::zero());
    car->speedPointer = Shape("SpeedPointer", panel, m.needle, VehicleLooks::Of(Look::TailLens), {-0.1f, 0, -0.028f}, {0, 0, 90})->transform();
    car->gearPointer = Shape("GearPointer", panel, m.needle, VehicleLooks::Of(Look::TailLens), {0.1f, 0, -0.028f}, {0, 0, 131})->transform();
    return panel;
}

void Build(LineCarControl* car, const CarShape& shape) {
    const auto& m = Meshes();
    Transform* cockpit = Node("Cockpit", car->Body)->transform();
    // The dashboard fills the width under the windscreen; the dials sit in its face.
    // The dashboard stays under the eye line (1.24 m) even in a tall car.
    const float dashBack = 0.52f, dashTop = std::clamp(shape.beltY + 0.06f, 0.98f, 1.04f);
    const float dashW = 2.0f * (shape.halfWidth - 0.12f);
    // It stops short of the windscreen so it never shows through the glass; the bulkhead
    // behind the bonnet closes the gap.
    float dashFront = shape.cowlZ - 0.16f;
    while (dashFront > dashBack + 0.1f && CarBody::CabinTop(shape, dashFront) < dashTop + 0.01f) dashFront -= 0.01f;
    Shape("Dashboard", cockpit, Mesh::Box({dashW, 0.26f, dashFront - dashBack}), VehicleLooks::Of(Look::Interior),
          {0, dashTop - 0.13f, (dashFront + dashBack) * 0.5f});
    // The dials stand in a binnacle on the dashboard, seen through the wheel's upper half.
    const float binnacleTop = kGaugesY + 0.06f;
    Shape("Binnacle", cockpit, Mesh::Box({0.52f, binnacleTop - dashTop + 0.04f, 0.12f}), VehicleLooks::Of(Look::Interior),
          {kDriverX, (binnacleTop + dashTop - 0.04f) * 0.5f, dashBack + 0.06f});
    Gauges(car, cockpit, {kDriverX, kGaugesY, dashBack - 0.025f});

    GameObject* hands = Node("Hands", cockpit);
    auto* animator = hands->AddComponent<Animator>();
    animator->AddFloat("steer");
    animator->AddBool("shiftgear");
    const Vector3 wheelAt{kDriverX, kWheelY, dashBack - 0.12f};
    const Vector3 tilt{kWheelTilt, 0, 0};
    Transform* wheel = Shape("SteeringWheel", hands->transform(), m.wheel, VehicleLooks::Leather(), wheelAt, tilt)->transform();
    const Quaternion r = Quaternion::Euler(tilt);
    for (float side : {-1.0f, 1.0f}) {
        Transform* hand = Shape(side < 0 ? "LeftHand" : "RightHand", hands->transform(), m.hand[side < 0 ? 0 : 1], VehicleLooks::Skin(),
                                wheelAt + r * Vector3{side * kRimRadius, 0, 0}, tilt)
                              ->transform();
        // The sleeve's -z leads to the elbow; the pose keeps it aimed there as the wheel turns.
        Transform* sleeve = Shape("Sleeve", hand, m.sleeve, VehicleLooks::Sleeve(), {side * kWristOut, kWristY, kWristZ})->transform();
        sleeve->localRotation(Quaternion::LookRotation(-ForearmWay(side), {side, 0, 0}));
    }
    Transform* lever = Shape("GearLever", hands->transform(), m.lever, VehicleLooks::Of(Look::Trim),
                             {0.02f, shape.beltY - 0.36f, dashBack - 0.3f})->transform();
    Shape("Knob", lever, m.knob, VehicleLooks::Of(Look::Chrome), Vector3::zero());
    auto* pose = hands->AddComponent<CockpitHandsPose>();
    pose->animator = animator;
    pose->wheel = wheel;
    pose->gearGripOffset = {0, 0.2f, -0.02f};
    pose->forearmLength = kForearm;
    auto* handsAni = hands->AddComponent<HandAniController>();
    handsAni->animator = animator;
    car->handAniController = handsAni;
    car->hand = hands;
}
}  // namespace Cockpit
