#pragma once
// The garage's colour page, drawn where the statistics page stands (`pageSize`, on the
// right edge): the fixed paints, the free colour picker (a shade panel, a hue slider and a
// preview that is itself one more paint to try), the marker on the chosen paint and the
// button that buys the paint tried on.
#include "platform/math/Vector2.h"

class CarsViewPresenter;
class Transform;

namespace GarageColourLayout {
void Build(CarsViewPresenter* p, Transform* root, Vector2 pageSize);
}
