/*
 * Puts global physics settings back after each test and builds the boxes and moving bodies that
 * the tests place in the world.
 */
#include "tests/platform/physics/PhysicsFixture.h"

#include "platform/physics/LayerMask.h"

void PhysicsTest::TearDown() {
    EngineTest::TearDown();
    // Settings are global: leave them as a fresh run has them.
    for (int a = 0; a < LayerMask::kLayerCount; ++a)
        for (int b = 0; b < LayerMask::kLayerCount; ++b) Physics::IgnoreLayerCollision(a, b, false);
    // Built-in names all sit below 8, so only the layers from 8 up are cleared.
    for (int layer = 8; layer < LayerMask::kLayerCount; ++layer) Physics::SetLayerName(layer, "");
    Physics::gravity({0.0f, -9.81f, 0.0f});
    Physics::autoSyncTransforms(true);
}

BoxCollider* PhysicsTest::Box(const std::string& name, Vector3 position, Vector3 size, bool trigger) {
    auto* go = GameObject::Create(name);
    go->transform()->position(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    box->isTrigger(trigger);
    return box;
}

Rigidbody* PhysicsTest::Car(const std::string& name, Vector3 position, Vector3 velocity) {
    // A car is a solid box first; the body joins the same object, so the collider belongs to it.
    auto* rb = Box(name, position, kCarSize)->gameObject()->AddComponent<Rigidbody>();
    rb->velocity(velocity);
    return rb;
}
