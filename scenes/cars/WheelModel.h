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
const WheelMeshes& Meshes(float radius, float width);
// The drawn wheel ("Tyre" with "Spokes" inside it) under `wheel`, centred on it.
void Dress(Transform* wheel, float radius, float width);
}  // namespace WheelModel
