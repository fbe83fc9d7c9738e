/*
 * Checks the physics world's bookkeeping: its counts of colliders and bodies, whether anything is
 * touching, and where contact events fall within a step. The tests disturb contacts that are under
 * way by resetting the engine, switching objects off inside a handler or destroying a participant.
 * They then verify through the log and the counts that enters and exits still match up and that
 * nothing stale remains.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace {
using WorldTest = PhysicsTest;
using Calls = std::vector<std::string>;

TEST_F(WorldTest, ResetLeavesAnEmptyWorldThatStillWorks) {
    Car("car", {0, 0, 0});
    Box("volume", {0, 0, 0}, {10, 4, 10}, true);
    Step(2);
    // Makes sure a contact exists before the reset; otherwise finding none afterwards would prove
    // nothing.
    ASSERT_TRUE(PhysicsWorld::Get().touching());
    Engine::Get().Reset();
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 0u);
    EXPECT_FALSE(PhysicsWorld::Get().touching());

    Rigidbody* car = Car("car", {0, 0, 0});
    Box("volume", {0, 0, 0}, {10, 4, 10}, true);
    Watch(car, "car");
    Step(3);
    EXPECT_EQ(log.calls, (Calls{"car.TriggerEnter:volume"}));
}

TEST_F(WorldTest, ContactsAreFoundAfterEveryFixedUpdateOfTheStep) {
    // Moves its object into the volume in FixedUpdate: the same step already sees it there.
    struct Mover : Behaviour {
        // Has to be set before the first step, because FixedUpdate uses it without a check.
        CallLog* log = nullptr;
        int step = 0;
        void FixedUpdate() override {
            log->Add("FixedUpdate" + std::to_string(++step));
            if (step == 2) transform()->position({0, 0, 50});
        }
    };
    Box("volume", {0, 0, 50}, {10, 4, 10}, true);
    Rigidbody* car = Car("car", {0, 0, 0});
    car->isKinematic(true);
    car->gameObject()->AddComponent<Mover>()->log = &log;
    Watch(car, "car");
    Step(3);
    // The enter stands between the second and third updates: the move made in the second one is
    // picked up in that same step.
    EXPECT_EQ(log.calls, (Calls{"FixedUpdate1", "FixedUpdate2", "car.TriggerEnter:volume", "FixedUpdate3"}));
}

TEST_F(WorldTest, AHandlerSwitchingObjectsOffKeepsEveryContactBalanced) {
    // The first car to reach the gate sends every car back to the pool.
    struct Gate : Behaviour {
        std::vector<GameObject*> cars;
        void OnTriggerEnter(Collider*) override {
            // Runs in the middle of reporting, and also switches off cars whose own contacts have
            // not been reported yet.
            for (GameObject* car : cars) car->SetActive(false);
        }
    };
    // At 30 wide it covers the three cars at x 0, 5 and 10 from the start.
    BoxCollider* gate = Box("gate", {0, 0, 0}, {30, 4, 10}, true);
    auto* handler = gate->gameObject()->AddComponent<Gate>();
    Watch(gate, "gate");   // hears of each car after the handler has sent it away
    for (int i = 0; i < 3; ++i) {
        Rigidbody* car = Car("car" + std::to_string(i), {i * 5.0f, 0, 0});
        handler->cars.push_back(car->gameObject());
        Watch(car, "car" + std::to_string(i));
    }
    Step(3);
    // The handler switches car0 off before the gate's listener has heard of the enter, yet the
    // exit still comes after it. car0 is off by the time its own side would be called, and car1
    // and car2 were never announced, so none of them log anything.
    EXPECT_EQ(log.calls, (Calls{"gate.TriggerEnter:car0", "gate.TriggerExit:car0"}));
    EXPECT_FALSE(PhysicsWorld::Get().touching());

    // Back from the pool, each one once more, and now both sides hear every event.
    handler->cars.clear();
    log.calls.clear();
    for (auto& go : Engine::Get().objects())
        if (go->name.starts_with("car")) go->SetActive(true);
    Step();
    for (int i = 0; i < 3; ++i) {
        std::string car = "car" + std::to_string(i);
        // Counted by name, which leaves the order among the cars open. The total of 3 cars times 2
        // sides below rules out any further call.
        EXPECT_EQ(log.Count("gate.TriggerEnter:" + car), 1) << car;
        EXPECT_EQ(log.Count(car + ".TriggerEnter:gate"), 1) << car;
    }
    EXPECT_EQ(log.calls.size(), 6u);
}

TEST_F(WorldTest, DestroyingACarWithItsContactsInProgressLeavesNothingBehind) {
    Rigidbody* a = Car("a", {0, 0, 0}, {0, 0, 1});
    // The cars are 4.5 long and 4 apart, so they overlap by 0.5 and collide while both are inside
    // the volume.
    Rigidbody* b = Car("b", {0, 0, 4}, {0, 0, 1});
    Box("volume", {0, 0, 0}, {10, 4, 20}, true);
    Watch(b, "b");
    Step(2);
    ASSERT_EQ(log.calls, (Calls{"b.CollisionEnter:a", "b.TriggerEnter:volume"}));
    log.calls.clear();
    Destroy(a->gameObject());
    Step(3);
    // b is still in the volume, so it hears only of a's exit. What remains is two colliders, b's
    // and the volume's, and one body.
    EXPECT_EQ(log.calls, (Calls{"b.CollisionExit:a"}));
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 2u);
    EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1u);
}
}  // namespace
