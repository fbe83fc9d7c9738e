#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/physics/AllPairsBroadphase.h"

namespace {
// Boxes are unit cubes placed by their minimum corner; user pointers are just labels.
class AllPairsBroadphaseTest : public ::testing::Test {
protected:
    btBroadphaseProxy* Add(btVector3 at, int group = 1, int mask = -1) {
        labels.push_back(static_cast<int>(labels.size()));
        return bp.createProxy(at, at + btVector3(1, 1, 1), BOX_SHAPE_PROXYTYPE, &labels.back(), group, mask, nullptr);
    }
    void Move(btBroadphaseProxy* p, btVector3 at) { bp.setAabb(p, at, at + btVector3(1, 1, 1), nullptr); }
    // The meetings of `movers`, as sorted label pairs, lower label first; each must come
    // with a mover first.
    std::vector<std::pair<int, int>> Meetings(const std::vector<btBroadphaseProxy*>& movers) {
        std::vector<AllPairsBroadphase::Meeting> found;
        bp.FindMeetings(movers, found);
        std::vector<std::pair<int, int>> labelled;
        for (const auto& [a, b] : found) {
            EXPECT_NE(std::find(movers.begin(), movers.end(), a), movers.end());
            int x = *static_cast<int*>(a->m_clientObject), y = *static_cast<int*>(b->m_clientObject);
            labelled.emplace_back(std::min(x, y), std::max(x, y));
        }
        std::sort(labelled.begin(), labelled.end());
        return labelled;
    }
    using Labels = std::vector<std::pair<int, int>>;

    AllPairsBroadphase bp;
    std::deque<int> labels;   // stable addresses
};

TEST_F(AllPairsBroadphaseTest, MeetingsFollowTheBoxesAsTheyAreNow) {
    btBroadphaseProxy* a = Add({0, 0, 0});
    btBroadphaseProxy* b = Add({5, 0, 0});
    EXPECT_EQ(Meetings({b}), Labels{});
    Move(b, {1, 0, 0});   // faces touching count
    EXPECT_EQ(Meetings({b}), (Labels{{0, 1}}));
    Move(b, {1.001f, 0, 0});   // apart by a hair: no margin is kept
    EXPECT_EQ(Meetings({b}), Labels{});
    Move(b, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Meetings({a}), (Labels{{0, 1}}));
}

TEST_F(AllPairsBroadphaseTest, EachPairIsReportedOnceAndOnlyWithAMoverInIt) {
    btBroadphaseProxy* a = Add({0, 0, 0});
    Add({0.5f, 0, 0});   // 1: meets 0 and 2, never moves
    btBroadphaseProxy* c = Add({1, 0, 0});
    Add({0.25f, 0.5f, 0});   // 3: meets 0, 1 and 2, never moves
    // 0 and 2 meet (faces touching); both move, and their pair still comes once.
    EXPECT_EQ(Meetings({c, a}), (Labels{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}}));
    EXPECT_EQ(Meetings({}), Labels{});
}

TEST_F(AllPairsBroadphaseTest, AFreedSlotMeetsNothingUntilItsNextProxy) {
    Add({0, 0, 0});
    btBroadphaseProxy* b = Add({0.5f, 0, 0});
    btBroadphaseProxy* c = Add({1, 0, 0});
    bp.destroyProxy(b, nullptr);
    EXPECT_EQ(Meetings({c}), (Labels{{0, 2}}));
    btBroadphaseProxy* d = Add({20, 0, 0});   // takes b's slot, and its own box
    EXPECT_EQ(Meetings({c, d}), (Labels{{0, 2}}));
    Move(d, {0.5f, 0, 0});
    EXPECT_EQ(Meetings({d}), (Labels{{0, 3}, {2, 3}}));
}

TEST_F(AllPairsBroadphaseTest, MeetingsAreFoundAsTheProxyCountGrowsAndTheBoxesReorder) {
    // A row where each box meets only its neighbours, long enough to outgrow the first
    // block of 64 slots; every box moves.
    std::vector<btBroadphaseProxy*> row;
    for (int i = 0; i < 150; ++i) row.push_back(Add({i * 0.75f, 0, 0}));
    Labels chain;
    for (int i = 0; i < 149; ++i) chain.emplace_back(i, i + 1);
    EXPECT_EQ(Meetings(row), chain);
    Move(row[140], {0, 0, 0});   // onto the first two boxes
    EXPECT_EQ(Meetings({row[140]}), (Labels{{0, 140}, {1, 140}}));
    // The row turned round and stood up: the sweep follows the new order and axis.
    for (int i = 0; i < 150; ++i) Move(row[i], {0, (149 - i) * 0.75f, 0});
    EXPECT_EQ(Meetings(row), chain);
}

struct Visited : btBroadphaseRayCallback {   // which is also an aabb callback
    std::vector<int> labels;
    bool process(const btBroadphaseProxy* p) override {
        labels.push_back(*static_cast<const int*>(p->m_clientObject));
        std::sort(labels.begin(), labels.end());
        return true;
    }
};

TEST_F(AllPairsBroadphaseTest, QueriesVisitOnlyTheBoxesTheyMeet) {
    Add({0, 0, 10});    // 0: ahead on the ray
    Add({0, 0, 30});    // 1: past the end of the ray
    Add({3, 0, 10});    // 2: beside the ray
    Add({0, 0, -5});    // 3: behind its start
    Add({0.2f, 0.2f, 19.5f});   // 4: reached by the ray's end
    Visited ray;
    bp.rayTest({0.5f, 0.5f, 0}, {0.5f, 0.5f, 20}, ray);
    EXPECT_EQ(ray.labels, (std::vector<int>{0, 4}));

    Visited slanted;   // crosses box 0 on a diagonal, passes behind box 2
    bp.rayTest({-1, 0.5f, 9}, {3, 0.5f, 13}, slanted);
    EXPECT_EQ(slanted.labels, (std::vector<int>{0}));

    Visited box;
    bp.aabbTest({0.5f, 0, 10.5f}, {3.2f, 0.5f, 10.6f}, box);
    EXPECT_EQ(box.labels, (std::vector<int>{0, 2}));
}

TEST_F(AllPairsBroadphaseTest, TheWorldBoundsCoverEveryBoxAndFollowThem) {
    btVector3 lo, hi;
    bp.getBroadphaseAabb(lo, hi);
    EXPECT_EQ(lo, btVector3(0, 0, 0));
    EXPECT_EQ(hi, btVector3(0, 0, 0));
    Add({-2, 0, 0});
    btBroadphaseProxy* b = Add({4, 1, 7});
    bp.getBroadphaseAabb(lo, hi);
    EXPECT_EQ(lo, btVector3(-2, 0, 0));
    EXPECT_EQ(hi, btVector3(5, 2, 8));
    Move(b, {0, -3, 0});
    bp.getBroadphaseAabb(lo, hi);
    EXPECT_EQ(lo, btVector3(-2, -3, 0));
    EXPECT_EQ(hi, btVector3(1, 1, 1));
    bp.destroyProxy(b, nullptr);
    bp.getBroadphaseAabb(lo, hi);
    EXPECT_EQ(lo, btVector3(-2, 0, 0));
    EXPECT_EQ(hi, btVector3(-1, 1, 1));
}
}  // namespace
