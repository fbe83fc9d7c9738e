#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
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
    int Pairs() {
        bp.calculateOverlappingPairs(nullptr);
        return bp.getOverlappingPairCache()->getNumOverlappingPairs();
    }
    bool Paired(btBroadphaseProxy* a, btBroadphaseProxy* b) {
        return bp.getOverlappingPairCache()->findPair(a, b) != nullptr;
    }

    AllPairsBroadphase bp;
    std::deque<int> labels;   // stable addresses
};

TEST_F(AllPairsBroadphaseTest, PairsStartAndStopWithOverlap) {
    btBroadphaseProxy* a = Add({0, 0, 0});
    btBroadphaseProxy* b = Add({5, 0, 0});
    EXPECT_EQ(Pairs(), 0);
    Move(b, {1, 0, 0});   // faces touching count as overlap
    EXPECT_EQ(Pairs(), 1);
    EXPECT_TRUE(Paired(a, b));
    Move(b, {3, 0, 0});
    EXPECT_EQ(Pairs(), 0);
    Move(b, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Pairs(), 1);
}

TEST_F(AllPairsBroadphaseTest, AMovingProxyKeepsItsMarginUntilItRests) {
    Add({0, 0, 0});
    btBroadphaseProxy* b = Add({0.9f, 0, 0});
    ASSERT_EQ(Pairs(), 1);
    Move(b, {0.95f, 0, 0});   // out of its box, which grows ahead of it
    Move(b, {1.03f, 0, 0});   // apart, but still within the grown box
    EXPECT_EQ(Pairs(), 1);
    EXPECT_EQ(Pairs(), 0);    // a pass without moving fits the box again
}

TEST_F(AllPairsBroadphaseTest, APairThatStopsAndStartsBetweenTwoPassesIsKept) {
    btBroadphaseProxy* a = Add({0, 0, 0});
    btBroadphaseProxy* b = Add({0.5f, 0, 0});
    ASSERT_EQ(Pairs(), 1);
    // Whatever the narrow phase hung on the pair must survive.
    int marker = 7;
    bp.getOverlappingPairCache()->findPair(a, b)->m_internalInfo1 = &marker;
    Move(b, {9, 0, 0});
    Move(b, {0, 0.5f, 0});
    EXPECT_EQ(Pairs(), 1);
    EXPECT_EQ(bp.getOverlappingPairCache()->findPair(a, b)->m_internalInfo1, &marker);
}

TEST_F(AllPairsBroadphaseTest, DestroyingAProxyTakesItsPairsAndLeavesNothingForItsSlot) {
    btBroadphaseProxy* a = Add({0, 0, 0});
    btBroadphaseProxy* b = Add({0.5f, 0, 0});
    btBroadphaseProxy* c = Add({1, 0, 0});
    ASSERT_EQ(Pairs(), 3);
    bp.destroyProxy(b, nullptr);
    EXPECT_EQ(bp.getOverlappingPairCache()->getNumOverlappingPairs(), 1);
    EXPECT_TRUE(Paired(a, c));

    // The next proxy takes the freed slot; it starts with no pairs and finds its own.
    btBroadphaseProxy* d = Add({20, 0, 0});
    EXPECT_EQ(Pairs(), 1);
    Move(d, {0.5f, 0, 0});
    EXPECT_EQ(Pairs(), 3);
    EXPECT_TRUE(Paired(a, d));
    EXPECT_TRUE(Paired(c, d));
}

TEST_F(AllPairsBroadphaseTest, FiltersMustPassBothWays) {
    struct Case {
        int groupA, maskA, groupB, maskB;
        bool pair;
    };
    for (const Case& k : {Case{1, -1, 1, -1, true}, Case{1, 2, 2, 1, true}, Case{1, 2, 2, 2, false},
                          Case{1, 1, 2, 1, false}, Case{4, 0, 4, -1, false}}) {
        AllPairsBroadphase fresh;
        int la = 0, lb = 1;
        fresh.createProxy({0, 0, 0}, {1, 1, 1}, BOX_SHAPE_PROXYTYPE, &la, k.groupA, k.maskA, nullptr);
        fresh.createProxy({0, 0, 0}, {1, 1, 1}, BOX_SHAPE_PROXYTYPE, &lb, k.groupB, k.maskB, nullptr);
        fresh.calculateOverlappingPairs(nullptr);
        EXPECT_EQ(fresh.getOverlappingPairCache()->getNumOverlappingPairs(), k.pair ? 1 : 0)
            << k.groupA << "/" << k.maskA << " vs " << k.groupB << "/" << k.maskB;
    }
}

TEST_F(AllPairsBroadphaseTest, APairTheFilterCallbackTurnsDownIsAskedAboutAgainWhenASideMoves) {
    struct Gate : btOverlapFilterCallback {
        bool open = false;
        bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return open; }
    } gate;
    bp.getOverlappingPairCache()->setOverlapFilterCallback(&gate);
    Add({0, 0, 0});
    btBroadphaseProxy* b = Add({0.5f, 0, 0});
    EXPECT_EQ(Pairs(), 0);
    gate.open = true;
    Move(b, {0.5f, 0.5f, 0});
    EXPECT_EQ(Pairs(), 1);
    bp.getOverlappingPairCache()->setOverlapFilterCallback(nullptr);
}

TEST_F(AllPairsBroadphaseTest, PairsAreTrackedAsTheProxyCountGrows) {
    // A row where each box overlaps only its neighbours, long enough to outgrow the first
    // block of pair bits.
    std::vector<btBroadphaseProxy*> row;
    for (int i = 0; i < 150; ++i) row.push_back(Add({i * 0.75f, 0, 0}));
    EXPECT_EQ(Pairs(), 149);
    // Parted pairs go a window of the pair array per pass, while anything moves.
    for (int pass = 0; pass < 20; ++pass) {
        Move(row[140], {0, 5.0f + pass, 0});
        Pairs();
    }
    EXPECT_EQ(Pairs(), 147);
    Move(row[140], {0, 0, 0});   // onto the first two boxes
    EXPECT_EQ(Pairs(), 149);
    EXPECT_TRUE(Paired(row[0], row[140]));
    EXPECT_FALSE(Paired(row[139], row[140]));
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
