#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// The world drops the collider in OnDisable, which the engine always runs before the
// component goes; nothing is left to undo here, and the world may already be gone at exit.
Collider::~Collider() = default;

namespace {
// Changes whenever a parent anywhere or the set of bodies changes, the only things that can
// change which body a collider in the world belongs to (a body found there is awake, so it
// cannot go without its OnDisable or OnDestroy).
uint64_t BodyLayout() { return Transform::hierarchyVersion() + Rigidbody::attachmentVersion(); }
}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
    if (!proxy_) return GetComponentInParent<Rigidbody>();
    uint64_t layout = BodyLayout();
    if (bodyLayout_ != layout) {
        body_ = GetComponentInParent<Rigidbody>();
        bodyLayout_ = layout;
    }
    return body_;
}

int Collider::layer() const { return gameObject()->layer; }

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }

void Collider::OnDestroy() { PhysicsWorld::Get().Remove(this); }
