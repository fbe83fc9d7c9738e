#pragma once
// Two colliders found touching by a step, with the contacts as `a` sees them
// (normals pointing from b towards a).
#include <vector>

#include "platform/physics/ContactPoint.h"

class Collider;

struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::vector<ContactPoint> contacts;
};
