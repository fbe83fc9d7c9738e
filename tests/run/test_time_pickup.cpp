// Time pickups of Timer runs: the clock counts up while the player car is inside one, and a
// pickup left behind hides.
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "run/triggers/AddTime.h"
#include "run/road/TriggerHideCar.h"
#include "tests/run/TriggerFixture.h"

// The step counts below give the rates: inside a pickup the clock gains 1 every 10 steps, outside
// it loses 1 every 50.
class TimePickup : public TriggerTest {
protected:
    void Start(Vector3 at = Vector3::zero()) {
        Begin(::ModeType::Timer, at);
        Hold();
    }
    GameObject* Pickup(Vector3 at) { return Instantiate(TestPickupTemplate(), at, Quaternion::identity()); }
};

TEST_F(TimePickup, FeedsTheTimerClockWhileTheCarIsInside) {
    Start();
    GameObject* pickup = Pickup(Vector3::zero());
    Steps(1);
    ASSERT_TRUE(gc->addTime);
    // A single entry: the animation is switched on upon entering, not again in each step spent
    // inside.
    EXPECT_EQ(timeHud.uiMoveAni, std::vector<bool>{true});
    const int32_t entered = gc->time;
    Steps(50);
    EXPECT_EQ(gc->time, entered + 5);
    EXPECT_EQ(timeHud.timeText, std::to_string(entered + 5));

    // Moves the pickup out from under the car instead of hiding it, so the gain ends by the
    // contact ending.
    pickup->transform()->position(Vector3(0, 0, 30.0f));
    Steps(1);
    EXPECT_FALSE(gc->addTime);
    EXPECT_EQ(timeHud.uiMoveAni, (std::vector<bool>{true, false}));
    const int32_t left = gc->time;
    Steps(100);
    EXPECT_EQ(gc->time, left - 2);
}

TEST_F(TimePickup, OnlyThePlayerCarCollects) {
    Start();
    struct Case {
        const char* name;
        Vector3 pickupAt;
        bool collects;
    };
    const Case cases[] = {
        {"the player car", Vector3::zero(), true},
        // Reaches into the overtake trigger on the car, but not the car's body.
        {"the car's overtake trigger", Vector3(3.5f, 0, 0), false},
        {"a traffic car", Vector3(7.0f, 0, 20.0f), false},
    };
    // Stands exactly where the third case puts its pickup, so that pickup does touch a car, just
    // not the player's.
    SpawnTrafficCar(Vector3(7.0f, 0, 20.0f), 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* pickup = Pickup(c.pickupAt);
        Steps(1);
        EXPECT_EQ(gc->addTime, c.collects);
        // Clears the contact before the next case; destroying a pickup in use must stop the gain
        // as well.
        Destroy(pickup);
        Steps(1);
        EXPECT_FALSE(gc->addTime);
    }
}

TEST_F(TimePickup, HidingItWithTheCarInsideStopsTheGain) {
    Start();
    GameObject* pickup = Pickup(Vector3::zero());
    Steps(1);
    ASSERT_TRUE(gc->addTime);
    pickup->SetActive(false);
    // No step in between: switching the pickup off has to end the gain within that same call.
    EXPECT_FALSE(gc->addTime);
    EXPECT_EQ(timeHud.uiMoveAni, (std::vector<bool>{true, false}));
}

TEST_F(TimePickup, LeftBehindItHides) {
    Start(Vector3(0, 0, 1000.0f));
    const float carZ = car->transform()->position().z;
    // The trigger behind the player, 30 m back, as the road has it.
    GameObject* behind = GameObject::Create("TriggerHideCar");
    behind->transform()->position(Vector3(0, 0, carZ - 30.0f));
    auto* box = behind->AddComponent<BoxCollider>();
    // Reaches 10 m to either side, so it covers the pickups at x 7, and only from 29 to 31 m
    // behind the car. The cases near 50 m lie beyond it and depend on the pickup's own distance
    // check.
    box->size(Vector3(20.0f, 4.0f, 2.0f));
    box->isTrigger(true);
    behind->AddComponent<TriggerHideCar>();

    struct Case {
        const char* name;
        float behindCar;   // pickup z − car z
        bool hidden;
    };
    // The limit is strict: at exactly 50 m behind the pickup still shows, and only beyond that
    // does it hide itself.
    const Case cases[] = {
        {"49.9 m behind", -49.9f, false},
        {"exactly 50 m behind", -50.0f, false},
        {"50.1 m behind", -50.1f, true},
        {"ahead", 100.0f, false},
        {"at the trigger behind the player", -30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* pickup = Pickup(Vector3(7.0f, 0, carZ + c.behindCar));
        Steps(1);
        EXPECT_EQ(!pickup->activeSelf(), c.hidden);
        Destroy(pickup);
        Steps(1);
    }
}
