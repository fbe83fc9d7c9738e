// The traffic pool: building, taking and returning cars, and the run controller's calls
// through the traffic link.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/core/Debug.h"
#include "run/traffic/TrafficLink.h"
#include "tests/run/TrafficFixture.h"

namespace {
// These tests run the traffic pool on a road built anew for each one. Init fills a waiting list
// with two switched-off cars per template; GetAICar switches one on and moves it to the end of the
// road list, and HideAICar switches it off and moves it back to the end of the waiting list. Holds
// compares raw pointers, so a test can show that a car sits in one list and not in the other. The
// last test makes the same calls through TrafficLink, which must also cope when there is no pool.
bool Holds(const std::vector<Ref<CarAI>>& list, const CarAI* car) {
    return std::any_of(list.begin(), list.end(), [car](const Ref<CarAI>& c) { return c.get() == car; });
}
}  // namespace

TEST_F(TrafficTest, PoolHoldsTwoInactiveCarsPerTemplate) {
    TestRoad road = BuildRoad();
    road.pool->Init(templates, 12);
    EXPECT_EQ(road.pool->aiNum, 12);
    EXPECT_TRUE(road.pool->caraiActive.empty());
    // The pool's size follows the number of templates; the 12 passed to Init only ends up in
    // aiNum, and a single template with 12 still gives two cars.
    ASSERT_EQ(road.pool->caraiNoActive.size(), 2 * templates.size());
    std::map<std::string, int> perTemplate;
    for (const Ref<CarAI>& car : road.pool->caraiNoActive) {
        ASSERT_TRUE(car);
        EXPECT_FALSE(car->gameObject()->activeSelf());
        EXPECT_EQ(car->transform()->parent(), nullptr);   // own roots: rays tell cars apart by root
        ++perTemplate[car->gameObject()->name];
    }
    for (const auto& [name, count] : perTemplate) EXPECT_EQ(count, 2) << name;
}

TEST_F(TrafficTest, PoolTakeAndReturn) {
    TestRoad road = BuildRoad();
    PoolW* pool = road.pool;
    pool->Init(templates, 12);

    std::set<CarAI*> taken;
    for (int i = 0; i < 5; ++i) {
        CarAI* car = pool->GetAICar();
        ASSERT_NE(car, nullptr);
        EXPECT_TRUE(car->gameObject()->activeSelf());
        EXPECT_EQ(pool->caraiActive.back().get(), car);   // appended to the road list
        EXPECT_FALSE(Holds(pool->caraiNoActive, car));
        taken.insert(car);
    }
    // A set merges equal pointers, so five entries prove that no car was handed out twice; of the
    // 12 cars, 7 still wait.
    EXPECT_EQ(taken.size(), 5u);
    EXPECT_EQ(pool->caraiNoActive.size(), 7u);

    // The set is ordered by address, so this can be any of the five, and the return has to find it
    // wherever it stands in the road list.
    CarAI* back = *taken.begin();
    pool->HideAICar(back->gameObject());
    EXPECT_FALSE(back->gameObject()->activeSelf());
    EXPECT_FALSE(Holds(pool->caraiActive, back));
    EXPECT_EQ(pool->caraiNoActive.back().get(), back);
    EXPECT_EQ(pool->caraiActive.size(), 4u);

    // An object that is not on the road is only switched off.
    GameObject* stranger = GameObject::Create("Stranger");
    pool->HideAICar(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    pool->HideAICar(back->gameObject());   // a second return changes nothing
    EXPECT_EQ(pool->caraiActive.size(), 4u);
    // 7 waiting plus the one returned makes 8; a second entry for the same car would let the pool
    // hand it out twice.
    EXPECT_EQ(pool->caraiNoActive.size(), 8u);
    pool->HideAICar(nullptr);
}

TEST_F(TrafficTest, PoolTakesAWaitingCarAtRandom) {
    TestRoad road = BuildRoad();
    std::set<std::string> first;
    // Each Init refills the pool, so every draw is made from all 12 cars. With six template names,
    // 20 random draws that show only one or two of them are practically impossible, while always
    // taking the front or back car would show just one.
    for (int run = 0; run < 20; ++run) {
        road.pool->Init(templates, 12);
        first.insert(road.pool->GetAICar()->gameObject()->name);
    }
    EXPECT_GT(first.size(), 2u);
}

TEST_F(TrafficTest, AnEmptyPoolGivesNoCarAndSaysSo) {
    TestRoad road = BuildRoad();
    road.pool->Init({templates[0]}, 12);
    ASSERT_NE(road.pool->GetAICar(), nullptr);
    ASSERT_NE(road.pool->GetAICar(), nullptr);
    // The capture starts after the two good takes, so the message can only come from the third.
    LogCapture log;
    EXPECT_EQ(road.pool->GetAICar(), nullptr);
    EXPECT_TRUE(log.Contains("PoolW: no traffic car is waiting"));
    EXPECT_EQ(road.pool->caraiActive.size(), 2u);
}

TEST_F(TrafficTest, PoolLeavesOutTemplatesWithoutACarAI) {
    TestRoad road = BuildRoad();
    Template plain{"Plain", [] { return GameObject::Create("Plain"); }};
    LogCapture log;
    road.pool->Init({plain, templates[0]}, 12);
    EXPECT_EQ(road.pool->caraiNoActive.size(), 2u);
    EXPECT_TRUE(log.Contains("'Plain' has no CarAI"));
}

TEST_F(TrafficTest, ASecondInitStartsAFreshPool) {
    TestRoad road = BuildRoad();
    road.pool->Init(templates, 12);
    Ref<CarAI> old = road.pool->GetAICar();
    road.pool->Init({templates[0]}, 3);
    // The step gives the removal of the earlier cars time to finish before the old handle is
    // tested.
    Step();
    EXPECT_FALSE(old);   // the earlier cars are gone
    EXPECT_EQ(road.pool->aiNum, 3);
    EXPECT_EQ(road.pool->caraiNoActive.size(), 2u);
    EXPECT_TRUE(road.pool->caraiActive.empty());
}

TEST_F(TrafficTest, TheRunControllerReachesTheTrafficThroughTheLink) {
    TrafficLink::InitPool(templates, 12);   // no pool yet: nothing happens
    TestRoad road = BuildRoad();
    TrafficLink::InitPool(templates, 12);
    ASSERT_EQ(road.pool->caraiNoActive.size(), 12u);

    CarAI* car = road.pool->GetAICar();
    car->BeforeGetObject(Way::Three, {lanes[2], 0, 0}, Quaternion::identity());
    car->speed = 14.5f;
    GameObject* body = car->transform()->Find("Body")->gameObject();
    EXPECT_EQ(TrafficLink::CarSpeed(body), 14.5f);   // any part of the car answers
    EXPECT_EQ(TrafficLink::CarSpeed(GameObject::Create("NotACar")), 0.0f);

    TrafficLink::HideAICar(car->gameObject());
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_TRUE(road.pool->caraiActive.empty());

    GameObject* player = GameObject::Create("Player");
    TrafficLink::SetPlayer(road.anchor, player);
    EXPECT_EQ(road.anchor->play.get(), player);

    // After the reset, road and car point into a scene that is gone, so only the static link is
    // used; reaching the end of the test is the check.
    Engine::Get().Reset();   // the scene is gone: late calls do nothing
    TrafficLink::HideAICar(GameObject::Create("Late"));
    TrafficLink::InitPool(templates, 12);
}
