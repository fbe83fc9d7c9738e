#pragma once
// Where a ray met a collider. The pointers are valid until the collider is destroyed.
#include "platform/math/Vector3.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    float distance = 0.0f;              // from the ray's origin, along its unit direction
    Vector3 point;                      // world position on the collider's surface
    Vector3 normal;                     // unit surface normal at the point, facing the ray
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;     // the collider's attached body, null for a static one
    Transform* transform = nullptr;     // of the collider's object
    GameObject* gameObject = nullptr;   // of the collider's object
};
