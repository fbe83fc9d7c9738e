/*
 * Turns forces, gravity, drag and requested moves into changes of the object's transform. AddForce
 * alters the stored velocity at once, while MovePosition and MoveRotation only record a target
 * that the next Step uses up. PhysicsWorld calls Step while the body is registered, which OnEnable
 * starts and OnDisable or OnDestroy ends.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// Zeroes the parts of v along the world axes whose flag is set.
Vector3 Frozen(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy,
               RigidbodyConstraints fz) {
    if (HasAll(c, fx)) v.x = 0.0f;
    if (HasAll(c, fy)) v.y = 0.0f;
    if (HasAll(c, fz)) v.z = 0.0f;
    return v;
}
}  // namespace

// The floor keeps the divisions by mass_ in AddForce finite; zero, negative and NaN masses all end
// up at 1e-7.
void Rigidbody::mass(float kg) { mass_ = kg > 1e-7f ? kg : 1e-7f; }

void Rigidbody::freezeRotation(bool on) {
    if (on)
        constraints_ |= RigidbodyConstraints::FreezeRotation;
    else
        constraints_ &= ~RigidbodyConstraints::FreezeRotation;
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::position(Vector3 p) { transform()->position(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::rotation(Quaternion q) { transform()->rotation(q); }

void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q;
    hasMoveRotation_ = true;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (isKinematic_) return;
    float dt = Time::fixedDeltaTime();
    switch (mode) {
        // Force and Acceleration act over one fixed step, so a lasting push needs a call every
        // step. With mass 2, a step of 0.02 and f = 10, Force adds 0.1 m/s where Impulse adds 5.
        case ForceMode::Force: velocity_ += f * (dt / mass_); break;
        case ForceMode::Acceleration: velocity_ += f * dt; break;
        case ForceMode::Impulse: velocity_ += f / mass_; break;
        case ForceMode::VelocityChange: velocity_ += f; break;
    }
}

void Rigidbody::OnEnable() {
    ++attachmentVersion_;
    PhysicsWorld::Get().Add(this);
}
void Rigidbody::OnDisable() {
    ++attachmentVersion_;
    PhysicsWorld::Get().Remove(this);
}
void Rigidbody::OnDestroy() {
    ++attachmentVersion_;
    // Harmless after OnDisable, since erasing an absent body does nothing.
    PhysicsWorld::Get().Remove(this);
}

void Rigidbody::Step(float dt) {
    Transform* t = transform();
    moveVelocity_ = Vector3::zero();
    if (hasMovePosition_) {
        hasMovePosition_ = false;
        // Must be worked out before the transform moves, or the difference would be zero. Going
        // from x = 1 to 1.1 in 0.02 s gives 5 m/s.
        moveVelocity_ = (movePosition_ - t->position()) / dt;
        t->position(movePosition_);
    }
    if (hasMoveRotation_) {
        hasMoveRotation_ = false;
        t->rotation(moveRotation_);
    }
    if (isKinematic_) return;

    using RC = RigidbodyConstraints;
    if (useGravity_) velocity_ += Physics::gravity() * dt;
    // Dividing slows the body without ever reversing it, however large the drag: 10 m/s with drag
    // 1 and dt 0.02 becomes about 9.8.
    if (drag_ > 0.0f) velocity_ /= 1.0f + drag_ * dt;
    if (angularDrag_ > 0.0f) angularVelocity_ /= 1.0f + angularDrag_ * dt;
    // Comes after gravity and before the move, so gravity cannot build up speed along a frozen
    // axis.
    velocity_ = Frozen(velocity_, constraints_, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ);
    angularVelocity_ = Frozen(angularVelocity_, constraints_, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ);

    if (velocity_.sqrMagnitude() > 0.0f) t->position(t->position() + velocity_ * dt);
    float w = angularVelocity_.magnitude();
    // The test on w avoids dividing by zero when the axis is made unit length. Multiplying on the
    // left turns about world axes; pi rad/s over 0.02 s is 3.6 degrees.
    if (w > 0.0f) t->rotation(Quaternion::AngleAxis(w * dt * Mathf::Rad2Deg, angularVelocity_ / w) * t->rotation());
}
