#pragma once
// What the driver sees from the seat: the dashboard with its two dials and needles, the
// steering wheel on its column, the hands on the rim and the gear lever. The hands hang
// under "Cockpit/Hands" with the animator the hand controller drives.
#include "platform/core/Transform.h"
#include "run/car/LineCarControl.h"
#include "scenes/cars/CarShape.h"

namespace Cockpit {
// The dials panel "Dash" at `at` under `parent`, with the speed and rev needles the car turns.
Transform* Gauges(LineCarControl* car, Transform* parent, Vector3 at);
// The whole cockpit of a car of `shape` under the car's Body.
void Build(LineCarControl* car, const CarShape& shape);
}  // namespace Cockpit
