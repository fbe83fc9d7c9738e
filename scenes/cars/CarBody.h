#pragma once
// A car body lofted from its CarShape: the lower body with its wheel arches, the cabin
// with windscreen, side windows, pillars and roof, the lamps, bumpers, grille, mirrors
// and the extras, plus the cabin's inside lining for the driver's view. Baked once per
// shape into one mesh per look and shared by every copy.
#include <memory>

#include "platform/render/Mesh.h"
#include "scenes/cars/CarShape.h"
#include "scenes/cars/ModelKit.h"

namespace CarBody {
// The baked body of `shape` (kept for the life of the process; shapes are static data).
const BodyMeshes& Meshes(const CarShape& shape);
// The parts of `shape` added to `kit` (for bodies that add their own parts around it).
void Build(const CarShape& shape, ModelKit& kit);
// The top of the lower body at z, and its half width: where lamps and badges sit.
float TopY(const CarShape& shape, float z);
// The top of the cabin at z: the windscreen rising to the roof, the roof, the rear glass.
float CabinTop(const CarShape& shape, float z);
float HalfWidth(const CarShape& shape, float z);
}  // namespace CarBody
