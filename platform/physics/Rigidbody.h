#pragma once
// A body the physics step moves by its velocity. Nothing pushes back: there is no collision
// response, so bodies only move by their velocity, forces, MovePosition or their transform.
// Units: metres, seconds, kilograms; velocity in m/s and angularVelocity in rad/s, both in
// world axes; rotations as quaternions (degrees wherever angles are given).
// A Rigidbody cannot be switched off; it leaves the world with its object.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

class Rigidbody : public Component {
public:
    Rigidbody() { ++attachmentVersion_; }
    ~Rigidbody() override { ++attachmentVersion_; }
    // Counts bodies coming, going and switching on or off, for the colliders' memory of
    // which body they belong to.
    static uint64_t attachmentVersion() { return attachmentVersion_; }

    // A kinematic body is moved only by MovePosition/MoveRotation or its transform:
    // velocity, gravity and forces leave it alone.
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool on) { isKinematic_ = on; }
    // Off by default: with no collision response a body under gravity would fall through
    // the road. Applies Physics::gravity() to non-kinematic bodies.
    bool useGravity() const { return useGravity_; }
    void useGravity(bool on) { useGravity_ = on; }

    float mass() const { return mass_; }
    void mass(float kg);
    // Fraction of the velocity lost per second: v /= 1 + drag·dt each step.
    float drag() const { return drag_; }
    void drag(float d) { drag_ = d > 0.0f ? d : 0.0f; }
    // The same for the spin; 0.05 by default so a spin dies down slowly.
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float d) { angularDrag_ = d > 0.0f ? d : 0.0f; }

    // World axes the step neither moves along nor turns about; their velocity parts are
    // dropped at each step.
    RigidbodyConstraints constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints c) { constraints_ = c; }
    bool freezeRotation() const { return HasAll(constraints_, RigidbodyConstraints::FreezeRotation); }
    void freezeRotation(bool on);

    Vector3 velocity() const { return velocity_; }
    void velocity(Vector3 v) { velocity_ = v; }
    Vector3 angularVelocity() const { return angularVelocity_; }
    void angularVelocity(Vector3 w) { angularVelocity_ = w; }

    // The body's pose is its transform's; setting it teleports at once.
    Vector3 position() const;
    void position(Vector3 p);
    Quaternion rotation() const;
    void rotation(Quaternion q);
    // Moves the body to a pose at the next physics step. A kinematic body moved this way
    // reports the implied velocity to the contacts it makes.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    // Changes the velocity at once (see ForceMode); a kinematic body ignores it.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

protected:
    bool CanDisable() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    // One fixed step of motion: pending moves, then gravity, drag and velocity.
    void Step(float dt);
    // How fast the body is really going: its velocity, or for a kinematic body the speed
    // its last MovePosition implied.
    Vector3 motionVelocity() const { return isKinematic_ ? moveVelocity_ : velocity_; }

    bool isKinematic_ = false;
    bool useGravity_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 moveVelocity_;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    static inline uint64_t attachmentVersion_ = 1;
};
