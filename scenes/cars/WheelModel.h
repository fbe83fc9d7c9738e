#pragma once
// A road wheel lying along x (it rolls about x): the tyre with its dark disc, and the
// bright spokes that show it turning. Baked once per size and shared.
#include <memory>

#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

struct WheelMeshes {
    std::shared_ptr<Mesh> tyre, spokes;
};

namespace WheelModel {
// One wheel on its centre, or (track > 0) the two wheels of an axle at ±track.
const WheelMeshes& Meshes(float radius, float width, float track = 0);
// The drawn wheel ("Tyre" with "Spokes" inside it) under `wheel`, centred on it.
void Dress(Transform* wheel, float radius, float width);
// Both wheels of an axle drawn on the axle itself (they turn together): the tyres in one
// draw, and the spokes in another where someone watches them turn (`spokes`).
void DressAxle(Transform* axle, float radius, float width, float track, bool spokes);
}  // namespace WheelModel
