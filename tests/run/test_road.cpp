// The ring of road segments recycled ahead of the player.
#include <string>
#include <vector>

#include "tests/run/TrafficFixture.h"

namespace {
// Indices come out in ascending order, so the expected lists must be written that way too: {0, 4},
// not {4, 0}.
std::vector<int> Hidden(const TestRoad& road) {
    std::vector<int> out;
    for (size_t i = 0; i < road.segments.size(); ++i)
        if (!road.segments[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
}

float Z(const GameObject* seg) { return seg->transform()->localPosition().z; }
}  // namespace

TEST_F(TrafficTest, RingOfFiveSegments) {
    TestRoad road = BuildRoad();
    const float d = road.road->distance;   // 500: five segments of 100 m
    // Each recycling hides the segment it moves and the one before it in the ring, and shows the
    // rest again. Moving 0 hides 0 and 4, moving 1 hides 0 and 1. The last two rows start a second
    // lap to prove the wrap.
    struct Row {
        int moved;                 // the segment this recycling moves
        std::vector<int> hidden;   // afterwards
    } rows[] = {
        {0, {0, 4}}, {1, {0, 1}}, {2, {1, 2}}, {3, {2, 3}}, {4, {3, 4}}, {0, {0, 4}}, {1, {0, 1}},
    };
    // Expected positions, carried from row to row so that a segment moved out of turn shows up.
    std::vector<float> z;
    for (GameObject* seg : road.segments) z.push_back(Z(seg));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(road.road->currentRoad, r.moved) << "recycling " << i + 1;
        road.road->SetNextRoad();
        // A segment jumps by the whole ring: the one at 0 goes to 500, right behind the one at
        // 400.
        z[static_cast<size_t>(r.moved)] += d;
        EXPECT_EQ(Hidden(road), r.hidden) << "recycling " << i + 1;
        for (size_t s = 0; s < road.segments.size(); ++s) EXPECT_EQ(Z(road.segments[s]), z[s]) << "segment " << s;
        EXPECT_EQ(road.road->v, Vector3(0, 0, z[static_cast<size_t>(r.moved)]));
    }
}

TEST_F(TrafficTest, RingMovesTowardsMinusZWhenAsked) {
    TestRoad road = BuildRoad();
    road.road->b = true;
    road.road->SetNextRoad();
    EXPECT_EQ(Z(road.segments[0]), -road.road->distance);
}

TEST_F(TrafficTest, ShortRingsOnlyMove) {
    TestRoadLayout layout;
    layout.segments = 3;
    TestRoad road = BuildRoad(layout);
    // Hidden by hand, so any change of visibility by the ring would show.
    road.segments[1]->SetActive(false);
    for (int i = 0; i < 4; ++i) road.road->SetNextRoad();
    EXPECT_EQ(Hidden(road), std::vector<int>{1});
    // Four recyclings of three segments move 0, 1, 2 and 0 again: segment 0 goes twice, segment 1
    // once, and 1 is next.
    EXPECT_EQ(Z(road.segments[0]), 2 * road.road->distance);
    EXPECT_EQ(Z(road.segments[1]), 100.0f + road.road->distance);
    EXPECT_EQ(road.road->currentRoad, 1);

    RoadSetting* empty = GameObject::Create("NoRoad")->AddComponent<RoadSetting>();
    empty->SetNextRoad();
    EXPECT_EQ(empty->currentRoad, 0);
}

TEST_F(TrafficTest, OnlyThePlayerRecyclesTheRoad) {
    TestRoad road = BuildRoad();
    const Vector3 trigger = road.segments[0]->transform()->Find("Next")->position();
    struct Case {
        const char* tag;
        int recycled;
    } cases[] = {{"AI", 0}, {"Wall", 0}, {"Player", 1}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.tag);
        go->tag = c.tag;
        // Kinematic, so gravity cannot carry it off the trigger, while it still counts as a body
        // for trigger contacts.
        go->AddComponent<Rigidbody>()->isKinematic(true);
        go->AddComponent<BoxCollider>()->size({2.0f, 1.5f, 4.0f});
        go->transform()->position(trigger);
        Step();
        EXPECT_EQ(road.road->currentRoad, c.recycled) << c.tag;
        // Gone before the next case, so that two boxes never share the trigger.
        Destroy(go);
        Step();
    }
}
