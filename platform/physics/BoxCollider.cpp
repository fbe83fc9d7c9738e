#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

ColliderShape BoxCollider::worldShape() const {
    const Transform* t = transform();
    Vector3 s = Vector3::Scale(size_, t->lossyScale()) * 0.5f;
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // With no offset the centre is the object's own position, which the transform keeps.
    shape.center = center_ == Vector3::zero() ? t->position() : t->TransformPoint(center_);
    shape.rotation = t->rotation();
    shape.halfExtents = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    return shape;
}
