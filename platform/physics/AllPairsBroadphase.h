#pragma once
// Bullet broad phase for the few dozen boxes a run holds: flat arrays scanned in full
// instead of a tree, which at this size costs more to keep up than it saves.
//
// It keeps the pair timing of Bullet's dynamic-tree broad phase, because when a pair ends
// decides which contacts are reported (a manifold can keep a deep point for a step after
// the shapes part). So each proxy's box grows by a margin when the proxy moves out of it
// and is fitted again once the proxy has rested for two passes; a proxy whose box changes
// is paired at once with every box it meets; and each pass drops the pairs whose boxes
// parted, one window of the pair array at a time. A bit matrix by slot says which pairs
// the cache holds, so meeting an already paired box costs no hash lookup.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

class AllPairsBroadphase : public btBroadphaseInterface {
public:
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
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    // The union of all boxes (a point at the origin when there are none).
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    struct Proxy : btBroadphaseProxy {
        size_t slot = 0;
    };
    // A slot's box is the grown one; the proxy itself carries its exact bounds. A free slot
    // holds an inverted box, which meets nothing, so the scans need no test for it.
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
    static bool Contains(const Box& outer, const Box& inner) {
        return outer.lo[0] <= inner.lo[0] && outer.lo[1] <= inner.lo[1] && outer.lo[2] <= inner.lo[2] &&
               outer.hi[0] >= inner.hi[0] && outer.hi[1] >= inner.hi[1] && outer.hi[2] >= inner.hi[2];
    }
    static bool Same(const Box& a, const Box& b) { return Contains(a, b) && Contains(b, a); }

    bool Paired(size_t i, size_t j) const { return (paired_[i * words_ + j / 64] >> (j % 64)) & 1u; }
    void SetPaired(size_t i, size_t j, bool on);
    void Grow();
    // Pairs `slot` up with every box it meets, resting ones first when it moved and moving
    // ones first when it is new, in the order the tree would have met them.
    void FindPairs(size_t slot, bool restedFirst);

    btHashedOverlappingPairCache pairs_;
    std::vector<std::unique_ptr<Proxy>> proxies_;   // by slot; null when free
    // The boxes by slot, one array per bound and axis, so that a scan meets several at once.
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
    // By slot: the pass count parity at the proxy's last move, or kRested.
    std::vector<uint8_t> stage_;
    static constexpr uint8_t kRested = 2;
    uint8_t stageNow_ = 0;
    std::vector<size_t> free_;
    std::vector<size_t> met_;      // reused by FindPairs
    std::vector<uint64_t> meets_;  // likewise, a bit by slot
    // Which pairs the pair cache holds: bit j of row i for slots i < j.
    std::vector<uint64_t> paired_;
    size_t words_ = 0;   // per row
    size_t used_ = 0;    // slots below this may be in use
    int boxesMet_ = 1;   // since the last pass, plus one
    int cleanupAt_ = 0;  // where the next cleanup window starts in the pair array
    bool needCleanup_ = false;
    int lastId_ = 0;  // ids count up from 1, so a pair's sides keep Bullet's order
    mutable bool boundsStale_ = true;
    mutable Box bounds_{};
};
