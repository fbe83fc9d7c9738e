#pragma once
// The motorbikes and their rider: a naked street bike (round lamp, bare engine) or a
// superbike (full fairing), baked like a car body into one mesh per look, and the rider
// figure whose torso, head and left foot the rider pose moves.
#include <memory>

#include "platform/render/Material.h"
#include "run/car/LineCarControl.h"
#include "scenes/cars/CarBody.h"

namespace MotoModel {
// The rider's own layer: a camera at the rider's eye leaves it out, so the view from the
// saddle is not filled by the inside of the rider's helmet and shoulders.
constexpr int kRiderLayer = 14;
// Paint: tank; Roof: the rest of the painted bodywork; Trim: frame, engine, forks' lower
// legs; Interior: the seat; Chrome: exhaust and fork tubes; the two lens looks.
const BodyMeshes& Bike(bool faired);
// The bar in its own frame: x across, z up the steering head, y towards the rider.
std::shared_ptr<Mesh> Handlebar();
// The rider ("Rider", with its Animator, pose and animation driver) on the seat.
void Rider(LineCarControl* car, Transform* body, const std::shared_ptr<Material>& suit);
}  // namespace MotoModel
