#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// The world drops the collider in OnDisable, which the engine always runs before the
// component goes; nothing is left to undo here, and the world may already be gone at exit.
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

int Collider::layer() const { return gameObject()->layer; }

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }

void Collider::OnDestroy() { PhysicsWorld::Get().Remove(this); }
