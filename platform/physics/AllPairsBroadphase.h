#pragma once
// The boxes of the few dozen colliders a run holds, in flat arrays scanned in full instead
// of a tree, which at this size costs more to keep up than it saves.
//
// Bullet's collision world reads it for ray casts and box queries. Pairs are not tracked
// from pass to pass: the collision scene asks once per step which boxes meet the boxes of
// the colliders that can move, and decides contacts from the shapes as they are now, so no
// contact outlives the overlap it came from. The pair cache it hands Bullet stays empty.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class AllPairsBroadphase : public btBroadphaseInterface {
public:
    using Meeting = std::pair<btBroadphaseProxy*, btBroadphaseProxy*>;

    AllPairsBroadphase();
    ~AllPairsBroadphase() override;
    AllPairsBroadphase(const AllPairsBroadphase&) = delete;
    AllPairsBroadphase& operator=(const AllPairsBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    // Visits the proxies whose box the segment crosses, the box grown by the swept
    // volume's aabbMin/aabbMax as Bullet's convex casts pass them.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher*) override {}
    btOverlappingPairCache* getOverlappingPairCache() override { return &noPairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &noPairs_; }
    // The union of all boxes (a point at the origin when there are none).
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

    // Every pair of boxes that meet (touching faces count) with at least one side among
    // `movers`, each pair once and a mover first, in no particular order. Filters are not
    // applied; the caller has its own.
    void FindMeetings(const std::vector<btBroadphaseProxy*>& movers, std::vector<Meeting>& out);

private:
    struct Proxy : btBroadphaseProxy {
        size_t slot = 0;
    };
    struct Box {
        float lo[3];
        float hi[3];
    };
    static Box BoxOf(const btVector3& lo, const btVector3& hi) {
        return Box{{lo.x(), lo.y(), lo.z()}, {hi.x(), hi.y(), hi.z()}};
    }
    static bool Meet(const Box& a, const Box& b) {
        return a.lo[0] <= b.hi[0] && a.hi[0] >= b.lo[0] && a.lo[1] <= b.hi[1] && a.hi[1] >= b.lo[1] &&
               a.lo[2] <= b.hi[2] && a.hi[2] >= b.lo[2];
    }
    void Grow();
    // The axis along which the boxes' centres spread the most.
    int SweepAxis() const;

    btNullPairCache noPairs_;
    std::vector<std::unique_ptr<Proxy>> proxies_;   // by slot; null when free
    // The boxes by slot, one array per bound and axis, so that a scan meets four at once. A
    // free slot holds an inverted box, which meets nothing, so the scans need no test for it.
    std::vector<float> lo_[3], hi_[3];
    Box BoxAt(size_t s) const {
        return Box{{lo_[0][s], lo_[1][s], lo_[2][s]}, {hi_[0][s], hi_[1][s], hi_[2][s]}};
    }
    void Store(size_t s, const Box& b) {
        for (int k = 0; k < 3; ++k) {
            lo_[k][s] = b.lo[k];
            hi_[k][s] = b.hi[k];
        }
    }
    std::vector<size_t> free_;
    // The slots in use, kept sorted along the sweep axis by their boxes' low ends; from one
    // step to the next the order barely changes, so sorting it again is a short insertion.
    std::vector<uint32_t> sweep_;
    int axis_ = -1;   // the sweep's, not chosen yet
    int sinceAxis_ = 0;
    static constexpr int kAxisEvery = 50;
    std::vector<uint64_t> moving_;          // reused by FindMeetings, a bit by slot
    std::vector<uint32_t> movingAfter_;     // likewise: where the movers are in sweep_
    size_t words_ = 0;   // of 64 slots each
    size_t used_ = 0;    // slots below this may be in use
    int lastId_ = 0;
    mutable bool boundsStale_ = true;
    mutable Box bounds_{};
};
