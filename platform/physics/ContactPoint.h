#pragma once
// One point where two colliders touch, seen from the collider receiving the event.
#include "platform/math/Vector3.h"

class Collider;

struct ContactPoint {
    Vector3 point;                    // world position, midway between the two surfaces
    Vector3 normal;                   // unit, pointing from the other collider towards this one
    float separation = 0.0f;          // <= 0: how deep the two shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};
