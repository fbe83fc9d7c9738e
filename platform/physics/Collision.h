#pragma once
// What OnCollisionEnter/Stay/Exit receive. Every pointer is valid during the call only:
// keep a Ref<> to anything needed later.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;       // the other collider
    GameObject* gameObject = nullptr;   // the other collider's object
    Transform* transform = nullptr;     // the other collider's transform
    Rigidbody* rigidbody = nullptr;     // the other collider's body, null for a static one
    // The other body's velocity minus this body's (a static side counts as still). Its
    // magnitude is the closing speed: a car at 30 m/s running into one at 20 m/s sees 10.
    Vector3 relativeVelocity;
    // Touching points of this step; empty on exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};
