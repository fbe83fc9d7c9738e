#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {
using CollisionTest = PhysicsTest;
using Calls = std::vector<std::string>;

TEST_F(CollisionTest, RearEndContactReportsTheClosingSpeedToBothCars) {
    // 30 m/s closing on 20 m/s from 6 m back (1.5 m of gap): they meet within a few steps.
    Rigidbody* chaser = Car("chaser", {0, 0, -6}, {0, 0, 30});
    Rigidbody* leader = Car("leader", {0, 0, 0}, {0, 0, 20});
    EventLog* chaserLog = Watch(chaser, "chaser");
    EventLog* leaderLog = Watch(leader, "leader");
    ASSERT_TRUE(stepper.RunUntil([&] { return !log.calls.empty(); }, 20));
    ASSERT_EQ(log.calls, (Calls{"chaser.CollisionEnter:leader", "leader.CollisionEnter:chaser"}));

    const Collision& c = chaserLog->lastEnter;
    EXPECT_EQ(c.collider, leader->GetComponent<Collider>());
    EXPECT_EQ(c.gameObject, leader->gameObject());
    EXPECT_EQ(c.transform, leader->transform());
    EXPECT_EQ(c.rigidbody, leader);
    EXPECT_NEAR(c.relativeVelocity.magnitude(), 10.0f, 1e-4f);
    EXPECT_NEAR(c.relativeVelocity.z, -10.0f, 1e-4f);   // the other's velocity minus its own
    EXPECT_NEAR(leaderLog->lastEnter.relativeVelocity.z, 10.0f, 1e-4f);

    ASSERT_FALSE(c.contacts.empty());
    float frontOfChaser = chaser->position().z + 2.25f, backOfLeader = leader->position().z - 2.25f;
    ASSERT_LE(backOfLeader, frontOfChaser);
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.normal.z, -1.0f, 1e-3f) << "from the leader towards the chaser";
        EXPECT_LE(p.separation, 0.0f);
        EXPECT_GE(p.point.z, backOfLeader - 1e-3f);
        EXPECT_LE(p.point.z, frontOfChaser + 1e-3f);
        EXPECT_LE(std::fabs(p.point.x), 1.0f + 1e-3f);
        EXPECT_EQ(p.thisCollider, chaser->GetComponent<Collider>());
        EXPECT_EQ(p.otherCollider, leader->GetComponent<Collider>());
    }
    for (const ContactPoint& p : leaderLog->lastEnter.contacts) EXPECT_NEAR(p.normal.z, 1.0f, 1e-3f);
}

TEST_F(CollisionTest, ContactLastsWhileTheBoxesOverlapAndEndsOnce) {
    Rigidbody* a = Car("a", {0, 0, -10}, {0, 0, 10});
    Box("wall", {0, 0, 0}, {4, 4, 1});
    EventLog* aLog = Watch(a, "a");
    Step(100);   // drives straight through: no response pushes it back
    EXPECT_EQ(log.calls, (Calls{"a.CollisionEnter:wall", "a.CollisionExit:wall"}));
    EXPECT_GT(aLog->collisionStays, 5);
    EXPECT_EQ(aLog->triggerStays, 0);
}

TEST_F(CollisionTest, ContactsComeAndGoInTurnWhileAnOlderOneHolds) {
    // Walls along the way are met one at a time while a long zone around them is touched
    // throughout: each ends alone, and the zone's contact neither ends nor starts again.
    Rigidbody* a = Car("a", {0, 0, -10}, {0, 0, 10});
    for (int i = 0; i < 3; ++i) Box("w" + std::to_string(i), {0, 0, 6.0f * static_cast<float>(i)}, {4, 4, 1});
    Box("zone", {0, 0, 6}, {4, 4, 30}, true);
    EventLog* aLog = Watch(a, "a");
    Step(150);   // past the last wall, still in the zone
    EXPECT_EQ(log.calls, (Calls{"a.TriggerEnter:zone", "a.CollisionEnter:w0", "a.CollisionExit:w0",
                                "a.CollisionEnter:w1", "a.CollisionExit:w1", "a.CollisionEnter:w2",
                                "a.CollisionExit:w2"}));
    EXPECT_EQ(aLog->triggerStays, 149);
    Step(100);
    EXPECT_EQ(log.calls.back(), "a.TriggerExit:zone");
}

TEST_F(CollisionTest, ASlowSlideEndsItsContactOnTheStepTheBoxesPart) {
    // Sliding apart sideways at 1 cm a step while just overlapping at the front: the last
    // step's contact must not carry over into the first step apart.
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "collision");
        log.calls.clear();
        const float y = trigger ? 100.0f : 0.0f;   // the first case's pair stays apart
        Car("a", {0, y, 0}, {0.5f, 0, 0});   // x from -1 + 0.01 n
        BoxCollider* b = Box("b", {0, y, 2.748f}, {1.01f, 1, 1}, trigger);   // x up to 0.505
        const std::string kind = trigger ? "Trigger" : "Collision";
        Watch(b, "b");
        Step(150);
        EXPECT_EQ(log.calls, (Calls{"b." + kind + "Enter:a"}));
        Step();
        EXPECT_EQ(log.calls, (Calls{"b." + kind + "Enter:a", "b." + kind + "Exit:a"}));
    }
}

TEST_F(CollisionTest, BoxesThatOnlyComeCloseDoNotTouch) {
    // Overlapping bounds are not a contact: a gap of 1 cm is none.
    Car("a", {0, 0, 0});
    BoxCollider* b = Box("b", {2.01f, 0, 0}, {2, 2, 2});
    Watch(b, "b");
    Step(3);
    EXPECT_TRUE(log.calls.empty());
    b->transform()->position({1.99f, 0, 0});
    Step();
    EXPECT_EQ(log.calls, (Calls{"b.CollisionEnter:a"}));
    // Parted by a hair: the contact ends at once.
    b->transform()->position({2.005f, 0, 0});
    Step();
    EXPECT_EQ(log.calls, (Calls{"b.CollisionEnter:a", "b.CollisionExit:a"}));
}

TEST_F(CollisionTest, SwitchingToTriggerEndsTheCollisionThenEntersAsATrigger) {
    Rigidbody* car = Car("car", {0, 0, 0});
    BoxCollider* block = Box("block", {0, 0, 3}, {2, 2, 2});
    Watch(car, "car");
    Watch(block, "block");
    Step(2);
    ASSERT_EQ(log.calls, (Calls{"car.CollisionEnter:block", "block.CollisionEnter:car"}));
    log.calls.clear();

    block->isTrigger(true);
    Step();
    EXPECT_EQ(log.calls, (Calls{"car.CollisionExit:block", "block.CollisionExit:car", "car.TriggerEnter:block",
                                "block.TriggerEnter:car"}));
    log.calls.clear();
    block->isTrigger(false);
    Step();
    EXPECT_EQ(log.calls, (Calls{"car.TriggerExit:block", "block.TriggerExit:car", "car.CollisionEnter:block",
                                "block.CollisionEnter:car"}));
}

TEST_F(CollisionTest, KinematicBodiesMeetAndMovePositionGivesTheirSpeed) {
    Rigidbody* car = Car("car", {0, 0, 0});
    car->isKinematic(true);
    Rigidbody* other = Car("other", {0, 0, 5});
    other->isKinematic(true);
    EventLog* carLog = Watch(car, "car");
    Step();
    car->MovePosition({0, 0, 0.6f});   // 0.6 m in one 0.02 s step: 30 m/s
    Step();
    ASSERT_EQ(log.calls, (Calls{"car.CollisionEnter:other"}));
    EXPECT_NEAR(carLog->lastEnter.relativeVelocity.z, -30.0f, 1e-3f);
    car->isKinematic(false);   // now its velocity (zero) counts
    Step();
    EXPECT_EQ(log.calls.size(), 1u);
}

TEST_F(CollisionTest, PartsOfOneBodyNeverTouchEachOther) {
    Rigidbody* car = Car("car", {0, 0, 0});
    auto* cabin = Box("cabin", {0, 1, 0}, {2, 1.5f, 2});
    cabin->transform()->SetParent(car->transform());
    Watch(car, "car");
    Step(3);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(CollisionTest, StaticCollidersDoNotReportToEachOther) {
    BoxCollider* a = Box("a", {0, 0, 0}, {2, 2, 2});
    Box("b", {0, 0, 1}, {2, 2, 2});
    Watch(a, "a");
    Step(3);
    EXPECT_TRUE(log.calls.empty());
    a->gameObject()->AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(log.calls, (Calls{"a.CollisionEnter:b"}));
}
}  // namespace
