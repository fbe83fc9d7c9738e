#pragma once
// One segment of a run scene's road ring: asphalt, paint, shoulders, verges, the two
// barriers tagged "Wall", the roadside of the map and the recycle trigger in its middle.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "scenes/run/MapLook.h"

// The materials of one scene, shared by its segments.
struct RoadMaterials {
    explicit RoadMaterials(const MapLook& look);
    std::shared_ptr<Material> asphalt, lines, verge, barrier, propA, propB;
};

namespace RoadSegment {
// Segment `index` of the ring, parented to `road` at local z = index × segment length.
GameObject* Build(Transform* road, int index, const MapLook& look, const RoadMaterials& materials);
}  // namespace RoadSegment
