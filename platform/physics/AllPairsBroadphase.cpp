/*
 * Keeps each collider's box in flat arrays indexed by slot and answers ray, box and pair queries
 * by scanning them. createProxy takes a slot, setAabb writes both the proxy's own box and the
 * array copy, and destroyProxy inverts the copy before freeing the slot. FindMeetings re-sorts the
 * slots in use along one axis and sweeps them. Proxies are owned here, and the pointers handed out
 * stay valid until destroyProxy or the destructor.
 */
#include "platform/physics/AllPairsBroadphase.h"

#include <algorithm>
#include <limits>

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

// The ray cull runs in double and grows each box by this much, so rounding can only let an
// extra box through to the exact test, never drop one the ray touches.
constexpr double kRayPad = 1e-3;

// Whether the segment from + t * (to - from), t in [0, 1], meets the box [lo, hi].
bool SegmentMeets(const double from[3], const double to[3], const double lo[3], const double hi[3]) {
    // Narrows the stretch of t that lies inside the box on the axes seen so far. With x inside for
    // 0.2 to 0.4 and y for 0.5 to 0.9, tmin 0.5 passes tmax 0.4 and the segment misses.
    double tmin = 0.0, tmax = 1.0;
    for (int k = 0; k < 3; ++k) {
        double d = to[k] - from[k];
        if (d == 0.0) {
            // Parallel to this pair of faces: there is no d to divide by, so the start alone
            // decides.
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
    // A new slot is made only when no freed one is left, and the arrays grow when used_ reaches
    // their size.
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
    // The proxy must already hold its slot, as setAabb stores the box by it.
    setAabb(p, aabbMin, aabbMax, nullptr);
    sweep_.push_back(static_cast<uint32_t>(slot));
    return p;
}

void AllPairsBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    size_t slot = static_cast<Proxy*>(proxy)->slot;
    // Inverted before the slot is freed, as aabbTest and the bounds scan read every slot below
    // used_ without checking for a null proxy.
    Store(slot, Box{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}});
    proxies_[slot].reset();
    free_.push_back(slot);
    std::erase(sweep_, static_cast<uint32_t>(slot));
    boundsStale_ = true;
}

void AllPairsBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                 btDispatcher*) {
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    Store(static_cast<Proxy*>(proxy)->slot, BoxOf(aabbMin, aabbMax));
    boundsStale_ = true;
}

int AllPairsBroadphase::SweepAxis() const {
    float lo[3] = {kInf, kInf, kInf}, hi[3] = {-kInf, -kInf, -kInf};
    for (uint32_t slot : sweep_)
        for (int k = 0; k < 3; ++k) {
            // Left doubled, as only the spreads are compared and a common factor does not change
            // which is largest.
            float c = lo_[k][slot] + hi_[k][slot];   // twice the centre
            lo[k] = std::min(lo[k], c);
            hi[k] = std::max(hi[k], c);
        }
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (hi[k] - lo[k] > hi[axis] - lo[axis]) axis = k;
    return axis;
}

void AllPairsBroadphase::FindMeetings(const std::vector<btBroadphaseProxy*>& movers, std::vector<Meeting>& out) {
    // Results are appended to out, which is not cleared here.
    if (movers.empty()) return;
    // One bit for each slot: slot 70 is bit 6 of word 1.
    moving_.assign(words_, 0);
    for (btBroadphaseProxy* p : movers) {
        size_t s = static_cast<Proxy*>(p)->slot;
        moving_[s / 64] |= uint64_t{1} << (s % 64);
    }
    auto moving = [&](uint32_t s) { return (moving_[s / 64] >> (s % 64)) & 1u; };
    // Sort and sweep: only boxes whose spans overlap along the axis can meet.
    // Any axis finds the same pairs; the widest spread only keeps the spans short, and it
    // changes slowly, so it is looked at again every so often.
    if (axis_ < 0 || ++sinceAxis_ >= kAxisEvery) {
        // Chosen on the first call with movers and again every kAxisEvery such calls. A new axis
        // leaves sweep_ in the old order, which the insertion sort below puts right.
        axis_ = SweepAxis();
        sinceAxis_ = 0;
    }
    const int axis = axis_;
    const std::vector<float>& lo = lo_[axis];
    for (size_t i = 1; i < sweep_.size(); ++i) {
        const uint32_t s = sweep_[i];
        size_t j = i;
        for (; j > 0 && lo[sweep_[j - 1]] > lo[s]; --j) sweep_[j] = sweep_[j - 1];
        sweep_[j] = s;
    }
    // A box that does not move is met only against the movers after it.
    movingAfter_.clear();
    for (size_t i = 0; i < sweep_.size(); ++i)
        if (moving(sweep_[i])) movingAfter_.push_back(static_cast<uint32_t>(i));
    size_t nextMover = 0;   // into movingAfter_
    // Each pair is found from whichever box comes first in sweep_, so it is reported once.
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const uint32_t s = sweep_[i];
        const Box box = BoxAt(s);
        // Steps past box i itself, so nextMover is the first mover after it.
        if (nextMover < movingAfter_.size() && movingAfter_[nextMover] == i) ++nextMover;
        if (moving(s)) {
            // Low ends ascend, so the first one beyond this box's high end rules out all that
            // follow.
            for (size_t j = i + 1; j < sweep_.size() && lo[sweep_[j]] <= box.hi[axis]; ++j)
                if (Meet(box, BoxAt(sweep_[j]))) out.emplace_back(proxies_[s].get(), proxies_[sweep_[j]].get());
        } else {
            for (size_t k = nextMover; k < movingAfter_.size() && lo[sweep_[movingAfter_[k]]] <= box.hi[axis]; ++k)
                if (const uint32_t t = sweep_[movingAfter_[k]]; Meet(box, BoxAt(t)))
                    out.emplace_back(proxies_[t].get(), proxies_[s].get());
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
            // Growing the box by the swept volume turns the sweep into a plain segment: a box from
            // 2 to 4 and a volume from -0.5 to 0.5 give 1.5 to 4.5, before the pad.
            lo[k] = double(b.lo[k]) - double(aabbMax[k]) - kRayPad;
            hi[k] = double(b.hi[k]) - double(aabbMin[k]) + kRayPad;
        }
        // A false from process ends the whole scan.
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
    // Recomputed only after a box changed; freed slots hold infinities that leave min and max as
    // they are.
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
        // New slots start out inverted, like freed ones. Proxies are held by pointer, so the
        // resize does not move them.
        lo_[k].resize(words_ * 64, kInf);
        hi_[k].resize(words_ * 64, -kInf);
    }
}
