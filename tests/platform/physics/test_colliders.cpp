/*
 * Checks where colliders are, which body owns them and whether queries find them after their
 * objects change. Tests build small hierarchies with the fixture, change a transform, parent or
 * body, and then look at bounds, attachedRigidbody, overlap queries or logged events. Some results
 * are expected at once and others after a Step, and the place of each Step is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {
using ColliderTest = PhysicsTest;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Bounds are the world-aligned box around the collider after its own and its parent's transforms,
// read here without a step.
TEST_F(ColliderTest, BoundsFollowCenterSizeScaleAndRotation) {
    struct Case {
        const char* what;
        Vector3 position, eulers, scale, parentScale, center, size;
        Vector3 boundsCenter, boundsSize;
    };
    // For the quarter turn, the center (0, 0, 1) swings to (1, 0, 0) and the sizes along x and z
    // swap. The eighth turn widens 2 to 2 times the root of 2, 2.8284. A negative scale must still
    // give positive sizes.
    const Case cases[] = {
        {"plain", {1, 2, 3}, {}, {1, 1, 1}, {1, 1, 1}, {}, {2, 1.5f, 4.5f}, {1, 2, 3}, {2, 1.5f, 4.5f}},
        {"scaled center", {0, 0, 0}, {}, {2, 3, 4}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {2, 3, 4}, {2, 3, 4}},
        {"quarter turn", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 1}, {2, 1, 4}, {1, 0, 0}, {4, 1, 2}},
        {"eighth turn", {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {1, 1, 1}, {}, {2, 2, 2}, {0, 0, 0}, {2.8284f, 2, 2.8284f}},
        {"mirrored", {0, 0, 0}, {}, {-1, 1, 1}, {1, 1, 1}, {}, {2, 2, 2}, {0, 0, 0}, {2, 2, 2}},
        {"parent scale", {0, 0, 0}, {}, {1, 1, 1}, {2, 2, 2}, {}, {1, 1, 1}, {0, 0, 0}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* parent = GameObject::Create("parent");
        parent->transform()->localScale(c.parentScale);
        auto* box = Box("box", Vector3::zero(), c.size);
        // With false the box keeps its local values, so the parent's scale really enlarges it.
        box->transform()->SetParent(parent->transform(), false);
        box->transform()->position(c.position);
        box->transform()->eulerAngles(c.eulers);
        box->transform()->localScale(c.scale);
        box->center(c.center);
        Bounds b = box->bounds();
        ExpectNear(b.center, c.boundsCenter);
        ExpectNear(b.size(), c.boundsSize);
        Engine::Get().Reset();
    }
}

// Bodies are added from the farthest object to the nearest, and each must take over at once,
// without a step in between.
TEST_F(ColliderTest, ColliderBelongsToTheBodyOnItsObjectOrItsNearestParent) {
    auto* root = GameObject::Create("root");
    auto* rootBody = root->AddComponent<Rigidbody>();
    auto* mid = GameObject::Create("mid");
    mid->transform()->SetParent(root->transform());
    auto* leaf = Box("leaf", Vector3::zero());
    leaf->transform()->SetParent(mid->transform());
    EXPECT_EQ(leaf->attachedRigidbody(), rootBody);
    auto* midBody = mid->AddComponent<Rigidbody>();
    EXPECT_EQ(leaf->attachedRigidbody(), midBody);
    auto* own = leaf->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(leaf->attachedRigidbody(), own);
    EXPECT_EQ(Box("static", Vector3::zero())->attachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, TheBodyFollowsReparentingAndBodiesGoing) {
    Rigidbody* first = Car("first", {0, 0, 0});
    Rigidbody* second = Car("second", {0, 0, 20});
    auto* part = Box("part", {0, 10, 0});
    part->transform()->SetParent(first->transform());
    Step();
    EXPECT_EQ(part->attachedRigidbody(), first);
    part->transform()->SetParent(second->transform());
    EXPECT_EQ(part->attachedRigidbody(), second);
    // Only the body component goes; its object stays, and so does the part parented to it.
    Destroy(second);
    Step();
    EXPECT_EQ(part->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics::OverlapBounds(part->bounds()).size(), 1u);   // still there, static now
}

// The car stands 50 m from the part and nothing moves, so the enter event can come only from the
// part gaining a body.
TEST_F(ColliderTest, AStaticPartThatJoinsABodyStartsTouching) {
    Box("volume", {0, 0, 50}, {10, 4, 10}, true);
    auto* part = Box("part", {0, 0, 50});
    Watch(part, "part");
    Step(2);
    EXPECT_TRUE(log.calls.empty());   // static meets static: nothing
    Rigidbody* car = Car("car", {0, 0, 0});
    part->transform()->SetParent(car->transform());
    Step();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"part.TriggerEnter:volume"}));
}

TEST_F(ColliderTest, CollidersMovedFromAboveAreFoundWhereTheyNowAre) {
    // Each case moves the grandparent after a step and looks for both boxes of the child,
    // which share one transform, at their new place.
    struct Case {
        const char* what;
        void (*move)(Transform*);
        Vector3 expected;
    };
    // The child starts 10 ahead of the grandparent, and each expected place follows from that:
    // moved to x 100 it is at (100, 0, 10), turned by 90 degrees at (10, 0, 0), and stretched
    // three times along z at 30.
    const Case cases[] = {
        {"position", [](Transform* t) { t->position({100, 0, 0}); }, {100, 0, 10}},
        {"local position", [](Transform* t) { t->localPosition({0, 0, -100}); }, {0, 0, -90}},
        {"rotation", [](Transform* t) { t->Rotate({0, 90, 0}); }, {10, 0, 0}},
        {"scale", [](Transform* t) { t->localScale({1, 1, 3}); }, {0, 0, 30}},
        {"new parent", [](Transform* t) { t->SetParent(GameObject::Create("far")->transform(), false); t->parent()->position({0, 50, 0}); },
         {0, 50, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* grand = GameObject::Create("grand")->transform();
        Transform* parent = GameObject::Create("parent")->transform();
        parent->SetParent(grand);
        auto* first = Box("child", {0, 0, 10});
        auto* second = first->gameObject()->AddComponent<BoxCollider>();
        first->transform()->SetParent(parent);
        Step();
        // Proves that queries already hold both boxes at the old place, so the later checks test
        // an update and not a first insertion.
        ASSERT_EQ(Physics::OverlapBounds(Bounds({0, 0, 10}, Vector3::one())).size(), 2u);
        c.move(grand);
        Step();
        EXPECT_TRUE(Physics::OverlapBounds(Bounds({0, 0, 10}, Vector3::one())).empty());
        std::vector<Collider*> found = Physics::OverlapBounds(Bounds(c.expected, Vector3::one()));
        EXPECT_EQ(found.size(), 2u);
        // Looks for each box by pointer, since a count of two would also fit one box found twice.
        for (Collider* box : {static_cast<Collider*>(first), static_cast<Collider*>(second)})
            EXPECT_NE(std::find(found.begin(), found.end(), box), found.end());
        Engine::Get().Reset();
    }
}

// The layer is read from the object on each call, so a change shows without a step.
TEST_F(ColliderTest, LayerIsTheObjectsLayer) {
    auto* box = Box("box", Vector3::zero());
    EXPECT_EQ(box->layer(), 0);
    box->gameObject()->layer = 9;
    EXPECT_EQ(box->layer(), 9);
}

TEST_F(ColliderTest, BoundsContainTheObjectAfterItMoved) {
    Rigidbody* car = Car("car", Vector3::zero(), {0, 0, 10});
    // 50 steps of 0.02 s make one second, which at 10 m/s ends at z = 10. The wider tolerance
    // leaves room for rounding added up over the steps.
    Step(50);
    Bounds b = car->GetComponent<Collider>()->bounds();
    ExpectNear(b.center, {0, 0, 10}, 1e-3f);
    // The front face is at 10 + 2.25 = 12.25, between the two points. The first box below starts
    // at z = 12 and overlaps; the second starts at 13 and does not.
    EXPECT_TRUE(b.Contains({0.9f, 0.7f, 12.2f}));
    EXPECT_FALSE(b.Contains({0, 0, 12.3f}));
    EXPECT_TRUE(b.Intersects(Bounds({0, 0, 13}, {1, 1, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({0, 0, 14}, {1, 1, 2})));
}
}  // namespace
