#pragma once
// Base of the solids the collision world knows. A collider takes part while it is enabled
// on an active object; its layer is its object's layer. It belongs to the Rigidbody on its
// object or on the nearest parent that has one; without one it is static.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports OnTriggerEnter/Exit instead of collisions and is never hit by rays.
    // Switching it while touching ends the old kind of contact on the next step.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool on) { isTrigger_ = on; }

    Rigidbody* attachedRigidbody() const;
    int layer() const;
    // World axis-aligned box around the collider, from its current transform.
    Bounds bounds() const { return worldShape().bounds(); }
    virtual ColliderShape worldShape() const = 0;
    // Counts changes of any collider's own shape (the pose is the Transform's, see
    // Transform::poseVersion).
    static uint64_t shapeVersion() { return shapeVersion_; }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShapeChanged() {
        ++shapeVersion_;
        shapeChanged_ = true;
    }

private:
    friend class CollisionScene;
    friend class ContactTracker;
    bool isTrigger_ = false;
    bool shapeChanged_ = true;         // since the collision world last read the shape
    ColliderProxy* proxy_ = nullptr;   // set while the collision world holds the collider
    // The body found while in the world, and what the hierarchy and the bodies looked like
    // then (see BodyLayout).
    mutable Rigidbody* body_ = nullptr;
    mutable uint64_t bodyLayout_ = 0;
    static inline uint64_t shapeVersion_ = 0;
};
