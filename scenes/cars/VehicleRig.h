#pragma once
// What a car and a motorbike template have in common: the root with its body for
// contacts and the "Player" tag, and the camera, mirror, light and trigger rig that the
// run and the cockpit parts find on it. The shape builders fill in the rest.
#include <cstdint>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "run/car/LineCarControl.h"

// Where a vehicle's rig goes; the shapes set it.
struct VehicleRigLayout {
    Vector3 colliderSize;
    Vector3 colliderCenter;
    Vector3 eye;               // camera mount 0, the driver's or rider's eye
    Vector3 nearChase;         // mount 1, just behind
    Vector3 farChase;          // mount 3, higher and further back
    Vector3 mirror;            // the rear-view camera
    float rearZ = -2.1f;       // the back of the body: brake lights, flame
    float frontZ = 2.1f;       // the front: headlights, front zone
    float lampY = 0.65f;
    float halfWidth = 0.9f;
    float rearWheelZ = -1.35f;
    // Where the lamps and the flame are drawn, on the body's own front and tail (the
    // front and rear above place the triggers).
    float lampFrontZ = 2.1f, lampRearZ = -2.1f, lampRearY = 0.65f, lampEdge = 0.65f;
    Vector3 flame{0.45f, 0.3f, -2.1f};   // the flame's root; it reaches 0.6 m back from there
};

namespace VehicleRig {
// The root with its Rigidbody, BoxCollider, engine source and LineCarControl, and its
// visible "Body" (tilted by the car). Shapes are added under the returned control's Body.
LineCarControl* CreateRoot(int32_t carId, bool isMoto, const VehicleRigLayout& layout);
// Mounts, camera container and lens, mirror, lamps, flame, shadow, skid emitters, side and
// front triggers, the fly-in path points. Call once the shapes are built.
void Finish(LineCarControl* car, const VehicleRigLayout& layout);
}  // namespace VehicleRig
