#pragma once
// The materials every vehicle shares apart from its paint: glass, black trim, bright
// metal, the cabin's inside, lamp lenses, tyres; one set for the whole game, so every
// car, the traffic and the police draw with the same few materials.
#include <memory>

#include "platform/render/Material.h"
#include "scenes/cars/ModelKit.h"

#include "platform/core/Transform.h"

namespace VehicleLooks {
// The unpainted looks of a baked model as drawn parts under `parent` ("Windows", "Trim",
// "Brightwork", "Interior", "HeadLenses", "TailLenses", "Rubber"); the paint is the
// caller's. Nothing in a run that draws nothing.
// The cabin's inside lining only when someone sees it: the player's car, an open car.
void DressTrim(Transform* parent, const BodyMeshes& meshes, bool interior);
// The material of a shared look; null for Paint and Roof, which belong to each vehicle.
std::shared_ptr<Material> Of(Look look);
// Skin and clothes of the driver's hands and the rider.
std::shared_ptr<Material> Skin();
std::shared_ptr<Material> Sleeve();
std::shared_ptr<Material> Helmet();
// The steering wheel's rim, a shade lighter than the dashboard behind it.
std::shared_ptr<Material> Leather();
// The lit faces of the dials behind the needles.
std::shared_ptr<Material> Dial();
}  // namespace VehicleLooks
