/*
 * Checks how a Rigidbody moves, turns and answers to forces over fixed steps of 0.02 s, so that
 * Step(50) is one second. The bodies have no collider, which leaves velocity, gravity, drag,
 * constraints and explicit moves as the things that can act on them. Each test sets up a body,
 * steps the simulation and compares the resulting pose or velocity. The table tests reset the
 * engine after each stepped case, so bodies don't pile up from one case to the next.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {
using RigidbodyTest = PhysicsTest;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The position is set before the body is added, so the body starts out there and not at the
// origin.
Rigidbody* BareBody(Vector3 position = Vector3::zero()) {
    auto* go = GameObject::Create("body");
    go->transform()->position(position);
    return go->AddComponent<Rigidbody>();
}

TEST_F(RigidbodyTest, VelocityMovesTheBodyEachFixedStep) {
    Rigidbody* rb = BareBody({1, 2, 3});
    rb->velocity({0, 0, 20});
    // 20 units a second for 50 steps of 0.02 s is 20 units, taking z from 3 to 23. Body and
    // transform must agree on it.
    Step(50);   // one second
    ExpectNear(rb->position(), {1, 2, 23});
    ExpectNear(rb->transform()->position(), {1, 2, 23});
    ExpectNear(rb->velocity(), {0, 0, 20});
}

TEST_F(RigidbodyTest, AngularVelocityIsInRadiansPerSecondAboutWorldAxes) {
    Rigidbody* rb = BareBody();
    // Without this, drag would slow the spin and the turn would fall short of 90 degrees.
    rb->angularDrag(0.0f);
    rb->angularVelocity({0, Mathf::PI / 2, 0});
    Step(50);
    ExpectNear(rb->transform()->forward(), Vector3::right());   // a quarter turn to the right
    ExpectNear(rb->transform()->up(), Vector3::up());
}

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatUseItAndAreNotKinematic) {
    struct Case {
        bool useGravity, kinematic;
        float vy;
    };
    for (Case c : {Case{false, false, 0.0f}, Case{true, false, -9.81f}, Case{true, true, 0.0f}}) {
        Rigidbody* rb = BareBody();
        rb->useGravity(c.useGravity);
        rb->isKinematic(c.kinematic);
        Step(50);
        EXPECT_NEAR(rb->velocity().y, c.vy, 1e-3f) << c.useGravity << c.kinematic;
        if (c.vy != 0.0f) {
            // Half of 9.81 is about 4.9, and the exact fall depends on whether a step updates
            // velocity or position first (about 5.0 or 4.8). The bound accepts both.
            EXPECT_LT(rb->position().y, -4.5f);
        } else {
            // Exact on purpose: a body without gravity must not drift at all.
            EXPECT_EQ(rb->position().y, 0.0f);
        }
        // Removes this case's body, so rb must not be used after this line.
        Engine::Get().Reset();
    }
}

TEST_F(RigidbodyTest, BodiesDoNotUseGravityUnlessAsked) { EXPECT_FALSE(BareBody()->useGravity()); }

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    using RC = RigidbodyConstraints;
    struct Case {
        RC constraints;
        Vector3 moved;   // 1 where the position may change
        bool turns;
    };
    const Case cases[] = {
        {RC::None, {1, 1, 1}, true},
        {RC::FreezePositionX, {0, 1, 1}, true},
        {RC::FreezePositionY, {1, 0, 1}, true},
        {RC::FreezePositionZ, {1, 1, 0}, true},
        {RC::FreezePositionX | RC::FreezePositionZ, {0, 1, 0}, true},
        {RC::FreezePosition, {0, 0, 0}, true},
        {RC::FreezeRotation, {1, 1, 1}, false},
        {RC::FreezeAll, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = BareBody({5, 6, 7});
        rb->constraints(c.constraints);
        // Gravity, velocity and spin act together, so a free axis is sure to change. In the 0.2 s
        // of this test, y gains about 0.8 from its velocity and loses about 0.2 to gravity, so the
        // two don't cancel out.
        rb->useGravity(true);
        rb->velocity({3, 4, 5});
        rb->angularVelocity({1, 2, 3});
        Step(10);
        Vector3 p = rb->position();
        SCOPED_TRACE(static_cast<int>(c.constraints));
        // Comparing two truth values checks both directions at once: a free axis must have moved,
        // and a frozen one must still hold exactly its starting value.
        EXPECT_EQ(p.x != 5.0f, c.moved.x != 0.0f);
        EXPECT_EQ(p.y != 6.0f, c.moved.y != 0.0f);
        EXPECT_EQ(p.z != 7.0f, c.moved.z != 0.0f);
        EXPECT_EQ(rb->rotation() == Quaternion::identity(), !c.turns);
        Engine::Get().Reset();
    }
}

TEST_F(RigidbodyTest, FrozenRotationAxesAreNotTurnedAbout) {
    using RC = RigidbodyConstraints;
    Rigidbody* rb = BareBody();
    rb->constraints(RC::FreezeRotationX | RC::FreezeRotationZ);
    rb->angularDrag(0.0f);
    // Spin is also asked for about the two frozen axes; after the steps it has to read back as
    // zero there.
    rb->angularVelocity({2, Mathf::PI / 2, 3});
    Step(50);
    // Only the yaw is left: a quarter turn about y.
    ExpectNear(rb->transform()->forward(), Vector3::right());
    ExpectNear(rb->transform()->up(), Vector3::up());
    ExpectNear(rb->angularVelocity(), {0, Mathf::PI / 2, 0});

    // The flag works on the rotation bits alone. Setting it completes X and Z to the full
    // FreezeRotation; clearing it on FreezeAll leaves FreezePosition in place.
    rb->freezeRotation(true);
    EXPECT_EQ(rb->constraints(), RC::FreezeRotation);
    rb->constraints(RC::FreezeAll);
    rb->freezeRotation(false);
    EXPECT_EQ(rb->constraints(), RC::FreezePosition);
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityByTheirRule) {
    // Force is 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 = 0.2, as it ignores mass. Impulse
    // is 10 / 2 = 5, and VelocityChange adds the 10 as it is.
    struct Case {
        ForceMode mode;
        float dv;   // for 10 N (or its kin) on 2 kg, fixed step 0.02 s
    };
    for (Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f}, Case{ForceMode::Impulse, 5.0f},
                   Case{ForceMode::VelocityChange, 10.0f}}) {
        Rigidbody* rb = BareBody();
        rb->mass(2.0f);
        rb->velocity({1, 0, 0});
        rb->AddForce({10, 0, 0}, c.mode);
        // No step has run: AddForce changes the velocity at once.
        EXPECT_NEAR(rb->velocity().x, 1.0f + c.dv, 1e-5f) << static_cast<int>(c.mode);
        rb->isKinematic(true);
        rb->AddForce({10, 0, 0}, c.mode);
        // The earlier velocity must also survive the switch to kinematic.
        EXPECT_NEAR(rb->velocity().x, 1.0f + c.dv, 1e-5f) << "kinematic bodies take no force";
    }
}

TEST_F(RigidbodyTest, KinematicBodyKeepsStillDespiteItsVelocity) {
    Rigidbody* rb = BareBody({1, 1, 1});
    rb->isKinematic(true);
    rb->velocity({0, 0, 30});
    Step(10);
    ExpectNear(rb->position(), {1, 1, 1}, 0.0f);
}

TEST_F(RigidbodyTest, MovePoseTakesEffectAtTheNextStep) {
    Rigidbody* rb = BareBody();
    rb->isKinematic(true);
    rb->MovePosition({0, 0, 5});
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    // The requested pose waits for the step; until then the old position reads back exactly.
    ExpectNear(rb->position(), Vector3::zero(), 0.0f);
    Step();
    ExpectNear(rb->position(), {0, 0, 5});
    ExpectNear(rb->transform()->forward(), Vector3::right());
    Step();
    ExpectNear(rb->position(), {0, 0, 5});   // a move is done once
}

TEST_F(RigidbodyTest, DragSlowsTheBodyWithoutTurningItBack) {
    Rigidbody* rb = BareBody();
    rb->drag(1.0f);
    rb->velocity({0, 0, 10});
    Step(50);
    // Ten units a second over e is about 3.7, and the bounds leave room for how each step applies
    // the drag.
    EXPECT_GT(rb->velocity().z, 3.0f);   // about 1/e of the speed is left after a second
    EXPECT_LT(rb->velocity().z, 4.0f);
    // Drag times step is 1000 * 0.02 = 20 here, so a plain factor of 1 - 20 would reverse the body
    // and speed it up. The speed has to fall towards zero without changing sign.
    rb->drag(1000.0f);
    Step(50);
    EXPECT_GE(rb->velocity().z, 0.0f);
    EXPECT_LT(rb->velocity().z, 1e-3f);
}

TEST_F(RigidbodyTest, ABodyCannotBeSwitchedOffButStopsWithItsObject) {
    Rigidbody* rb = BareBody();
    rb->velocity({0, 0, 10});
    // The request is ignored: enabled() stays true and the body covers its full 10 * 0.1 = 1 unit
    // in five steps.
    rb->enabled(false);
    EXPECT_TRUE(rb->enabled());
    Step(5);
    EXPECT_NEAR(rb->position().z, 1.0f, 1e-4f);
    rb->gameObject()->SetActive(false);
    Step(5);
    EXPECT_NEAR(rb->position().z, 1.0f, 1e-4f);
    // The velocity outlasts the time switched off, so the body goes on from z 1 to z 2.
    rb->gameObject()->SetActive(true);
    Step(5);
    EXPECT_NEAR(rb->position().z, 2.0f, 1e-4f);
}
}  // namespace
