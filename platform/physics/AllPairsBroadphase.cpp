#include "platform/physics/AllPairsBroadphase.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

// The ray cull runs in double and grows each box by this much, so rounding can only let an
// extra box through to the exact test, never drop one the ray touches.
constexpr double kRayPad = 1e-3;

// Four lanes of bounds, and of their comparisons (all bits set where true).
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));
F4 Load(const std::vector<float>& v, size_t at) {
    F4 r;
    std::memcpy(&r, v.data() + at, sizeof r);
    return r;
}
// Bit l set where lane l is.
unsigned LaneBits(I4 m) {
#if defined(__SSE__)
    return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<F4>(m)));
#else
    const I4 bit = m & I4{1, 2, 4, 8};
    return static_cast<unsigned>(bit[0] | bit[1] | bit[2] | bit[3]);
#endif
}

// Whether the segment from + t * (to - from), t in [0, 1], meets the box [lo, hi].
bool SegmentMeets(const double from[3], const double to[3], const double lo[3], const double hi[3]) {
    double tmin = 0.0, tmax = 1.0;
    for (int k = 0; k < 3; ++k) {
        double d = to[k] - from[k];
        if (d == 0.0) {
            if (from[k] < lo[k] || from[k] > hi[k]) return false;
            continue;
        }
        double t1 = (lo[k] - from[k]) / d, t2 = (hi[k] - from[k]) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}
}  // namespace

AllPairsBroadphase::AllPairsBroadphase() = default;
AllPairsBroadphase::~AllPairsBroadphase() = default;

btBroadphaseProxy* AllPairsBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int /*shapeType*/,
                                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                   btDispatcher*) {
    if (free_.empty()) {
        if (used_ == words_ * 64) Grow();
        free_.push_back(used_++);
    }
    size_t slot = free_.back();
    free_.pop_back();
    auto proxy = std::make_unique<Proxy>();
    proxy->m_clientObject = userPtr;
    proxy->m_collisionFilterGroup = collisionFilterGroup;
    proxy->m_collisionFilterMask = collisionFilterMask;
    proxy->m_uniqueId = ++lastId_;
    proxy->slot = slot;
    Proxy* p = proxy.get();
    proxies_[slot] = std::move(proxy);
    setAabb(p, aabbMin, aabbMax, nullptr);
    return p;
}

void AllPairsBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    size_t slot = static_cast<Proxy*>(proxy)->slot;
    Store(slot, Box{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}});
    proxies_[slot].reset();
    free_.push_back(slot);
    boundsStale_ = true;
}

void AllPairsBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                 btDispatcher*) {
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    Store(static_cast<Proxy*>(proxy)->slot, BoxOf(aabbMin, aabbMax));
    boundsStale_ = true;
}

void AllPairsBroadphase::Scan(size_t slot) {
    // The arrays hold whole rows of 64 slots, the ones past used_ inverted boxes.
    const Box box = BoxAt(slot);
    const size_t scanned = (used_ + 3) / 4 * 4;
    meets_.resize(words_);
    const F4 blo[3] = {F4{} + box.lo[0], F4{} + box.lo[1], F4{} + box.lo[2]};
    const F4 bhi[3] = {F4{} + box.hi[0], F4{} + box.hi[1], F4{} + box.hi[2]};
    for (size_t w = 0; w < words_; ++w) {
        uint64_t word = 0;
        for (size_t s = w * 64; s < std::min(scanned, w * 64 + 64); s += 4) {
            I4 m = I4{} - 1;
            for (int k = 0; k < 3; ++k) m &= (blo[k] <= Load(hi_[k], s)) & (bhi[k] >= Load(lo_[k], s));
            word |= uint64_t(LaneBits(m)) << (s % 64);
        }
        meets_[w] = word;
    }
    meets_[slot / 64] &= ~(uint64_t{1} << (slot % 64));
}

void AllPairsBroadphase::FindMeetings(const std::vector<btBroadphaseProxy*>& movers, std::vector<Meeting>& out) {
    moving_.assign(words_, 0);
    for (btBroadphaseProxy* p : movers) {
        size_t s = static_cast<Proxy*>(p)->slot;
        moving_[s / 64] |= uint64_t{1} << (s % 64);
    }
    for (btBroadphaseProxy* p : movers) {
        const size_t slot = static_cast<Proxy*>(p)->slot;
        Scan(slot);
        for (size_t w = 0; w < words_; ++w) {
            // A pair of two movers is reported from its lower slot.
            uint64_t bits = meets_[w];
            if (w < slot / 64) bits &= ~moving_[w];
            else if (w == slot / 64) bits &= ~(moving_[w] & ((uint64_t{2} << (slot % 64)) - 1));
            for (; bits; bits &= bits - 1) out.emplace_back(p, proxies_[w * 64 + std::countr_zero(bits)].get());
        }
    }
}

void AllPairsBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void AllPairsBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                                 const btVector3& aabbMin, const btVector3& aabbMax) {
    const double from[3] = {rayFrom.x(), rayFrom.y(), rayFrom.z()};
    const double to[3] = {rayTo.x(), rayTo.y(), rayTo.z()};
    for (size_t s = 0; s < used_; ++s) {
        if (!proxies_[s]) continue;
        const Box b = BoxAt(s);
        double lo[3], hi[3];
        for (int k = 0; k < 3; ++k) {
            lo[k] = double(b.lo[k]) - double(aabbMax[k]) - kRayPad;
            hi[k] = double(b.hi[k]) - double(aabbMin[k]) + kRayPad;
        }
        if (SegmentMeets(from, to, lo, hi) && !rayCallback.process(proxies_[s].get())) return;
    }
}

void AllPairsBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                  btBroadphaseAabbCallback& callback) {
    const Box query = BoxOf(aabbMin, aabbMax);
    for (size_t s = 0; s < used_; ++s)
        if (Meet(BoxAt(s), query)) callback.process(proxies_[s].get());
}

void AllPairsBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    if (boundsStale_) {
        bounds_ = Box{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}};
        for (size_t s = 0; s < used_; ++s) {
            for (int k = 0; k < 3; ++k) {
                bounds_.lo[k] = std::min(bounds_.lo[k], lo_[k][s]);
                bounds_.hi[k] = std::max(bounds_.hi[k], hi_[k][s]);
            }
        }
        if (bounds_.lo[0] > bounds_.hi[0]) bounds_ = Box{{0, 0, 0}, {0, 0, 0}};
        boundsStale_ = false;
    }
    aabbMin.setValue(bounds_.lo[0], bounds_.lo[1], bounds_.lo[2]);
    aabbMax.setValue(bounds_.hi[0], bounds_.hi[1], bounds_.hi[2]);
}

void AllPairsBroadphase::Grow() {
    words_ += 1;
    proxies_.resize(words_ * 64);
    for (int k = 0; k < 3; ++k) {
        lo_[k].resize(words_ * 64, kInf);
        hi_[k].resize(words_ * 64, -kInf);
    }
}
