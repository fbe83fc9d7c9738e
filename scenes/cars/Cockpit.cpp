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

struct CockpitMeshes {
    std::shared_ptr<Mesh> needle = Mesh::Box({0.01f, 0.065f, 0.004f});
    std::shared_ptr<Mesh> dial, wheel, hand, sleeve, lever, knob;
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

        // A gloved hand gripping the rim at its origin: the palm behind the rim, four
        // fingers curled over it, the thumb along the rim's inside.
        ModelKit h;
        // The back of the hand along the rim, facing the driver.
        h.Ellipsoid(Look::Trim, {0.034f, 0.056f, 0.022f}, {0, -0.004f, -0.03f}, {0, 0, 0}, 10, 5);
        for (int f = 0; f < 4; ++f) {
            const float y = 0.03f - 0.02f * static_cast<float>(f);
            h.Ellipsoid(Look::Trim, {0.03f, 0.0105f, 0.015f}, {0.0f, y, 0.004f}, {-20, 0, 0}, 6, 3);
        }
        h.Ellipsoid(Look::Trim, {0.013f, 0.032f, 0.013f}, {0, 0.05f, -0.016f}, {-35, 0, 0}, 6, 3);
        hand = h.Bake(Look::Trim);
        ModelKit s;
        s.Cylinder(Look::Trim, 0.04f, 0.3f, 10, {0, -0.07f, -0.17f}, {-65, 0, 0});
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
        Transform* hand = Shape(side < 0 ? "LeftHand" : "RightHand", hands->transform(), m.hand, VehicleLooks::Skin(),
                                wheelAt + r * Vector3{side * kRimRadius, 0, 0}, tilt)
                              ->transform();
        Shape("Sleeve", hand, m.sleeve, VehicleLooks::Sleeve(), {side * 0.02f, 0, 0});
    }
    Transform* lever = Shape("GearLever", hands->transform(), m.lever, VehicleLooks::Of(Look::Trim),
                             {0.02f, shape.beltY - 0.36f, dashBack - 0.3f})->transform();
    Shape("Knob", lever, m.knob, VehicleLooks::Of(Look::Chrome), Vector3::zero());
    auto* pose = hands->AddComponent<CockpitHandsPose>();
    pose->animator = animator;
    pose->wheel = wheel;
    pose->gearGripOffset = {0, 0.2f, -0.02f};
    auto* handsAni = hands->AddComponent<HandAniController>();
    handsAni->animator = animator;
    car->handAniController = handsAni;
    car->hand = hands;
}
}  // namespace Cockpit
