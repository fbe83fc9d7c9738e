/*
 * Checks when overlapping colliders report entering, staying in and leaving a trigger, and who
 * gets told. Watch attaches a listener that writes lines such as "gate.TriggerEnter:car", receiver
 * first, into the log shared by the test, while stays are only counted. Tests mostly compare the
 * whole list, so order matters and an extra or repeated call fails. They clear the log between
 * phases to see just what the next action causes.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {
using TriggerTest = PhysicsTest;
using Calls = std::vector<std::string>;

TEST_F(TriggerTest, CarDrivingThroughAVolumeEntersAndExitsOnce) {
    BoxCollider* gate = Box("gate", {0, 0, 0}, {10, 4, 2}, true);
    // At 20 units a second, 100 steps of 0.02 s carry the car 40 units, right through the gate.
    Rigidbody* car = Car("car", {0, 0, -20}, {0, 0, 20});
    EventLog* gateLog = Watch(gate, "gate");
    EventLog* carLog = Watch(car, "car");
    Step(100);   // two seconds: from 20 m before to 20 m past
    EXPECT_EQ(log.calls, (Calls{"gate.TriggerEnter:car", "car.TriggerEnter:gate", "gate.TriggerExit:car",
                                "car.TriggerExit:gate"}));
    // Touching while the 4.5 m car overlaps the 2 m gate: about 6.5 m at 0.4 m a step.
    EXPECT_GT(gateLog->triggerStays, 10);
    // Both sides must be told about the same steps, and a trigger must not also count as a
    // collision.
    EXPECT_EQ(gateLog->triggerStays, carLog->triggerStays);
    EXPECT_EQ(gateLog->collisionStays, 0);
}

TEST_F(TriggerTest, WhichPairsReportTriggers) {
    // Every row has at least one trigger, so what decides is the body: a pair reports when at
    // least one side has one.
    struct Case {
        const char* what;
        bool aTrigger, aBody, bTrigger, bBody;
        bool reports;
    };
    const Case cases[] = {
        {"static trigger, moving body", true, false, false, true, true},
        {"trigger on the body", false, false, true, true, true},
        {"two triggers, one with a body", true, false, true, true, true},
        {"two triggers with bodies", true, true, true, true, true},
        {"static trigger, static box", true, false, false, false, false},
        {"two static triggers", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider* a = Box("a", {0, 0, 0}, {2, 2, 2}, c.aTrigger);
        BoxCollider* b = Box("b", {0, 0, 1}, {2, 2, 2}, c.bTrigger);
        // Kinematic bodies keep the boxes where they are: 1 apart and 2 deep, so they overlap
        // throughout.
        if (c.aBody) a->gameObject()->AddComponent<Rigidbody>()->isKinematic(true);
        if (c.bBody) b->gameObject()->AddComponent<Rigidbody>()->isKinematic(true);
        Watch(a, "a");
        Watch(b, "b");
        // The second step shows that an enter is not repeated while the contact lasts.
        Step(2);
        EXPECT_EQ(log.calls, (c.reports ? Calls{"a.TriggerEnter:b", "b.TriggerEnter:a"} : Calls{}));
        Engine::Get().Reset();   // sends the exits of the pairs it tears down
        // Has to come after the reset, or the exits it logs would spill into the next case.
        log.calls.clear();
    }
}

TEST_F(TriggerTest, OtherColliderCarriesTheTagTheGameTests) {
    struct TagProbe : Behaviour {
        std::string seen;
        // The argument is the other side's collider, so the spawner reads the car's tag and not
        // its own.
        void OnTriggerEnter(Collider* other) override { seen = other->gameObject()->tag; }
    };
    BoxCollider* spawner = Box("spawner", {0, 0, 0}, {10, 4, 10}, true);
    auto* probe = spawner->gameObject()->AddComponent<TagProbe>();
    Car("player", {0, 0, 0})->gameObject()->tag = "Player";
    Step();
    EXPECT_EQ(probe->seen, "Player");
}

// A car parked inside a volume, and the ways it can leave without driving out.
class LeavingTest : public TriggerTest {
protected:
    // Leaves the contact established and the log empty, so each test sees only what its own action
    // causes. The assertion is fatal: if the contact never began, the test body is not run.
    void SetUp() override {
        TriggerTest::SetUp();
        volume = Box("volume", {0, 0, 0}, {10, 4, 10}, true);
        car = Car("car", {0, 0, 0});
        Watch(volume, "volume");
        Watch(car, "car");
        Step(3);
        ASSERT_EQ(log.calls, (Calls{"volume.TriggerEnter:car", "car.TriggerEnter:volume"}));
        log.calls.clear();
    }
    BoxCollider* volume = nullptr;
    Rigidbody* car = nullptr;
    // Both sides hear of the end, the volume first.
    const Calls exits{"volume.TriggerExit:car", "car.TriggerExit:volume"};
};

TEST_F(LeavingTest, DeactivatingTheCarExitsAtOnceAndReactivatingEntersAgain) {
    car->gameObject()->SetActive(false);
    // No step has run: the exits come from within SetActive. The steps that follow must not send
    // them again.
    EXPECT_EQ(log.calls, exits);
    Step(3);
    EXPECT_EQ(log.calls, exits);
    log.calls.clear();
    car->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(log.calls, (Calls{"volume.TriggerEnter:car", "car.TriggerEnter:volume"}));
}

TEST_F(LeavingTest, DeactivatingTheCarsParentExits) {
    auto* pool = GameObject::Create("pool");
    car->transform()->SetParent(pool->transform());
    // The car's own active flag is untouched; losing an active parent is enough to end the
    // contact, again without a step.
    pool->SetActive(false);
    EXPECT_EQ(log.calls, exits);
}

TEST_F(LeavingTest, DestroyingTheCarExits) {
    Destroy(car->gameObject());
    Step();
    EXPECT_EQ(log.calls, exits);
    log.calls.clear();
    // Further steps must not bring up the destroyed car again.
    Step(3);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(LeavingTest, DisablingEitherColliderExits) {
    car->GetComponent<Collider>()->enabled(false);
    EXPECT_EQ(log.calls, exits);
    // Restores the contact and discards its enter calls, so that the volume's side can be tried
    // from the same starting point.
    car->GetComponent<Collider>()->enabled(true);
    Step();
    log.calls.clear();
    volume->enabled(false);
    EXPECT_EQ(log.calls, exits);
}

TEST_F(LeavingTest, TeleportingTheCarAwayExitsOnTheNextStep) {
    car->transform()->position({0, 0, 100});
    // Unlike switching off, a move is noticed by the next step and not by the assignment.
    EXPECT_TRUE(log.calls.empty());
    Step();
    EXPECT_EQ(log.calls, exits);
}

TEST_F(LeavingTest, IgnoringTheLayersEndsTheContact) {
    // Changing the layer alone neither ends nor restarts the contact, since layers 0 and 9 still
    // meet. The exits come once that pair is ignored, and lifting the rule counts as a new entry.
    car->gameObject()->layer = 9;
    Step();
    EXPECT_TRUE(log.calls.empty());
    Physics::IgnoreLayerCollision(0, 9);
    Step();
    EXPECT_EQ(log.calls, exits);
    log.calls.clear();
    Physics::IgnoreLayerCollision(0, 9, false);
    Step();
    EXPECT_EQ(log.calls, (Calls{"volume.TriggerEnter:car", "car.TriggerEnter:volume"}));
}

TEST_F(LeavingTest, LosingItsBodyLeavesAStaticCarOutOfTouch) {
    // Destroys just the Rigidbody component. The box and its listener remain, but the car is now
    // static, and two static colliders report no contact.
    Destroy(car);
    Step(2);
    EXPECT_EQ(log.calls, exits);
}

TEST_F(TriggerTest, CarMovedByItsTransformIsSeenByTheNextStep) {
    Box("volume", {0, 0, 50}, {10, 4, 10}, true);
    Rigidbody* car = Car("car", {0, 0, 0});
    car->isKinematic(true);
    Watch(car, "car");
    Step(2);
    EXPECT_TRUE(log.calls.empty());
    // The body is kinematic with no move requested, so the transform is the one thing that brings
    // it to the volume. Only the car is watched, hence a single line.
    car->transform()->position({0, 0, 50});
    Step();
    EXPECT_EQ(log.calls, (Calls{"car.TriggerEnter:volume"}));
}

TEST_F(TriggerTest, IgnoredLayersNeverMeet) {
    Physics::IgnoreLayerCollision(8, 9);
    BoxCollider* volume = Box("volume", {0, 0, 0}, {10, 4, 10}, true);
    volume->gameObject()->layer = 8;
    Car("car", {0, 0, 0})->gameObject()->layer = 9;
    Watch(volume, "volume");
    Step(3);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(TriggerTest, EventsReachSwitchedOffBehavioursAndTheBodysObject) {
    // A car whose box sits on a child object; the body is on the root.
    Rigidbody* car = Car("car", {0, 0, -10}, {0, 0, 20});
    // With the root's own box off, contacts can come only through the child's box, yet the object
    // holding the body must hear of them too.
    car->GetComponent<Collider>()->enabled(false);
    auto* body = Box("body", {0, 0, -10}, kCarSize);
    body->transform()->SetParent(car->transform());
    Watch(body, "child");
    // The listener on the root is disabled and still receives its calls. The collider's own object
    // is told first, then the body's.
    Watch(car, "root")->enabled(false);
    Box("volume", {0, 0, 0}, {10, 4, 2}, true);
    Step(50);
    EXPECT_EQ(log.calls, (Calls{"child.TriggerEnter:volume", "root.TriggerEnter:volume", "child.TriggerExit:volume",
                                "root.TriggerExit:volume"}));
}
}  // namespace
