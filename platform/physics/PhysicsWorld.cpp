/*
 * Moves the bodies and finds touching colliders in a fixed step, and answers ray and box queries
 * between steps. Steps and queries share one CollisionScene, whose Sync brings it up to date with
 * the transforms, and ContactTracker receives the touches a step found. Bodies are held by raw
 * pointer, so a body must be removed before it is destroyed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/CollisionScene.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

PhysicsWorld& PhysicsWorld::Get() {
    // Made after the engine (the constructor asks for it), so it goes first at exit and can
    // still take itself off the engine's list.
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld()
    : scene_(std::make_unique<CollisionScene>()), contacts_(std::make_unique<ContactTracker>()) {
    Engine::Get().AddModule(this);
}

PhysicsWorld::~PhysicsWorld() { Engine::Get().RemoveModule(this); }

void PhysicsWorld::Add(Collider* c) {
    // Keeps a repeated Add from counting twice, so colliders_ matches the scene.
    if (scene_->Contains(c)) return;
    scene_->Add(c);
    ++colliders_;
}

void PhysicsWorld::Remove(Collider* c) {
    if (!scene_->Contains(c)) return;
    scene_->Remove(c);
    --colliders_;
    contacts_->EndAll(c);
}

void PhysicsWorld::Add(Rigidbody* rb) {
    if (std::find(bodies_.begin(), bodies_.end(), rb) == bodies_.end()) bodies_.push_back(rb);
}

void PhysicsWorld::Remove(Rigidbody* rb) { std::erase(bodies_, rb); }

bool PhysicsWorld::touching() const { return !contacts_->empty(); }

void PhysicsWorld::FixedStep() {
    float dt = Time::fixedDeltaTime();
    // The order matters: bodies move first, the scene then reads their new poses, and the touches
    // come from those poses. Syncing before the move would report contacts a step late.
    for (Rigidbody* rb : bodies_) rb->Step(dt);
    scene_->Sync();
    touching_.clear();
    scene_->FindTouching(touching_);
    contacts_->Update(touching_);
}

void PhysicsWorld::SyncTransforms() { scene_->Sync(); }

void PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool nearestOnly,
                           std::vector<RaycastHit>& out) {
    Vector3 dir = direction.normalized();
    // A direction without length returns before any sync and leaves out untouched.
    if (dir.sqrMagnitude() == 0.0f) return;
    if (Physics::autoSyncTransforms()) scene_->Sync();
    scene_->Raycast(origin, dir, maxDistance, layerMask, nearestOnly, out);
}

void PhysicsWorld::Overlap(const Bounds& box, int layerMask, std::vector<Collider*>& out) {
    if (Physics::autoSyncTransforms()) scene_->Sync();
    scene_->Overlap(box, layerMask, out);
}
