#pragma once
// The engine module that runs physics: each fixed step, after every FixedUpdate, it moves
// the bodies, reads every collider's transform, finds what touches and sends the contact
// events. Colliders and bodies join while enabled on an active object and leave in
// OnDisable, so it outlives Engine::Reset holding nothing of the old scene.
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Touch.h"

class Collider;
class CollisionScene;
class ContactTracker;
class Rigidbody;

class PhysicsWorld : public EngineModule {
public:
    // Created and registered with the engine on first use.
    static PhysicsWorld& Get();

    void Add(Collider* c);
    // Also ends the collider's contacts, with exits to both sides.
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);

    void FixedStep() override;
    void SyncTransforms();
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool nearestOnly,
                 std::vector<RaycastHit>& out);
    void Overlap(const Bounds& box, int layerMask, std::vector<Collider*>& out);

    size_t colliderCount() const { return colliders_; }
    size_t bodyCount() const { return bodies_.size(); }
    // Pairs currently touching.
    bool touching() const;

private:
    PhysicsWorld();
    ~PhysicsWorld() override;

    std::unique_ptr<CollisionScene> scene_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Rigidbody*> bodies_;   // in the order they joined
    std::vector<Touch> touching_;      // reused each step
    size_t colliders_ = 0;
};
