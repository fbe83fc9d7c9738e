#include "platform/physics/CollisionScene.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/AllPairsBroadphase.h"
#include "platform/physics/BoxOverlap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

// What the world keeps of one collider between syncs.
// What every sync and pair test reads comes first, together.
struct ColliderProxy {
    Collider* owner = nullptr;
    GameObject* ownerObject = nullptr;   // the owner's, which never change
    Transform* ownerTransform = nullptr;
    Rigidbody* body = nullptr;
    // Read where they are used, so a sync need not visit colliders that did not move.
    int layer() const { return ownerObject->layer; }
    bool trigger() const { return owner->isTrigger(); }
    size_t index = 0;   // in Impl::proxies
    std::unique_ptr<btBoxShape> box;
    ColliderShape shape;
    Vector3 axes[3];   // of shape
    Bounds bounds;     // of shape
    Vector3 boxHalfExtents{-1.0f, -1.0f, -1.0f};
    // Bullet reads the object's pose only in ray casts and contact points, for a few
    // colliders a step, so it is set from the shape when one of those asks (see Posed).
    bool poseStale = true;
    btCollisionObject object;
};

namespace {
btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

ColliderProxy* ProxyOf(const btCollisionObject* o) { return static_cast<ColliderProxy*>(o->getUserPointer()); }
ColliderProxy* ProxyOf(const btBroadphaseProxy* p) {
    return ProxyOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

// The proxy's Bullet object, posed as the shape was last synced.
const btCollisionObject& Posed(ColliderProxy& p) {
    if (p.poseStale) {
        const Vector3(&a)[3] = p.axes;
        p.object.setWorldTransform(
            btTransform(btMatrix3x3(a[0].x, a[1].x, a[2].x, a[0].y, a[1].y, a[2].y, a[0].z, a[1].z, a[2].z),
                        ToBt(p.shape.center)));
        p.poseStale = false;
    }
    return p.object;
}

bool Interacts(const ColliderProxy& a, const ColliderProxy& b) {
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;   // parts of one body
    return !Physics::GetIgnoreLayerCollision(a.layer(), b.layer());
}

// Bullet can only build a box with some volume.
constexpr float kMinHalfExtent = 1e-4f;

bool SamePose(const ColliderShape& a, const ColliderShape& b) {
    return a.center == b.center && a.rotation == b.rotation && a.halfExtents == b.halfExtents;
}

// Reads the collider's shape; Bullet hears only of what moved.
void SyncProxy(ColliderProxy& p, AllPairsBroadphase& broadphase) {
    ColliderShape shape = p.owner->worldShape();
    if (p.box && SamePose(shape, p.shape)) return;
    p.shape = shape;
    shape.Axes(p.axes);
    p.bounds = shape.bounds(p.axes);
    p.poseStale = true;
    Vector3 he = Vector3::Max(shape.halfExtents, {kMinHalfExtent, kMinHalfExtent, kMinHalfExtent});
    if (!p.box || !(he == p.boxHalfExtents)) {
        p.box = std::make_unique<btBoxShape>(ToBt(he));
        p.boxHalfExtents = he;
        p.object.setCollisionShape(p.box.get());
    }
    if (btBroadphaseProxy* h = p.object.getBroadphaseHandle())
        broadphase.setAabb(h, ToBt(p.bounds.min()), ToBt(p.bounds.max()), nullptr);
}

// Bullet's box-box test, fresh each step: the contacts of two boxes as they are now.
struct ContactCollector : btDiscreteCollisionDetectorInterface::Result {
    std::vector<ContactPoint>* out = nullptr;
    Collider* a = nullptr;
    Collider* b = nullptr;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normalOnB, const btVector3& pointOnB, btScalar depth) override {
        if (depth > 0.0f) return;   // near, not touching
        // The normal points from b towards a, and the point on a lies depth along it.
        Vector3 mid = FromBt(pointOnB + normalOnB * (depth * 0.5f));
        out->push_back({mid, FromBt(normalOnB), depth, a, b});
    }
};

void BoxContacts(ColliderProxy& a, ColliderProxy& b, std::vector<ContactPoint>& out) {
    btBoxBoxDetector detector(a.box.get(), b.box.get());
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = Posed(a).getWorldTransform();
    input.m_transformB = Posed(b).getWorldTransform();
    ContactCollector collector;
    collector.out = &out;
    collector.a = a.owner;
    collector.b = b.owner;
    detector.getClosestPoints(input, collector, nullptr);
}

// Distance along the ray at which it leaves the box [lo, hi]; negative when it misses.
float ExitDistance(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi) {
    float tmin = 0.0f, tmax = std::numeric_limits<float>::max();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return -1.0f;
            continue;
        }
        float t1 = (los[i] - os[i]) / ds[i], t2 = (his[i] - os[i]) / ds[i];
        tmin = std::max(tmin, std::min(t1, t2));
        tmax = std::min(tmax, std::max(t1, t2));
        if (tmin > tmax) return -1.0f;
    }
    return tmax;
}

// Filters by trigger, layer and a start inside; keeps the hits as Bullet reports them.
struct RayCollector : btCollisionWorld::RayResultCallback {
    struct Hit {
        float fraction;
        ColliderProxy* proxy;
        btVector3 normal;
    };
    Vector3 origin;
    unsigned mask = 0;
    bool nearestOnly = false;
    std::vector<Hit> hits;

    bool needsCollision(btBroadphaseProxy* bp) const override {
        ColliderProxy* p = ProxyOf(bp);
        if (p->trigger() || !((mask >> p->layer()) & 1u)) return false;
        // Bullet's cast does not report a start inside either, but that is its detail and
        // this is our rule.
        if (p->shape.Contains(origin)) return false;
        Posed(*p);   // Bullet's ray test reads it next
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (nearestOnly) {
            hits.clear();
            m_closestHitFraction = r.m_hitFraction;
        }
        m_collisionObject = r.m_collisionObject;
        hits.push_back({r.m_hitFraction, ProxyOf(r.m_collisionObject), n});
        return m_closestHitFraction;
    }
};

// The broad phase's candidates: it holds each collider's bounds as they are, so what it
// visits meets the box.
struct BoundsCollector : btBroadphaseAabbCallback {
    unsigned mask = 0;
    std::vector<Collider*>* out = nullptr;

    bool process(const btBroadphaseProxy* bp) override {
        const ColliderProxy* p = ProxyOf(bp);
        if (((mask >> p->layer()) & 1u) && !p->trigger()) out->push_back(p->owner);
        return true;
    }
};

// Bullet's default pools hold 4096 contact manifolds and algorithms (about 4 MB, all touched
// at start-up); a road holds a few dozen touching pairs at most. A pool that runs out only
// hands further ones to the heap, so the size changes memory, never what collides.
btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

struct CollisionScene::Impl {
    btDefaultCollisionConfiguration config{Pools()};
    btCollisionDispatcher dispatcher{&config};
    AllPairsBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    // What Transform::poseVersion and Collider::shapeVersion read at the last sync.
    uint64_t syncedPoses = 0;
    uint64_t syncedShapes = 0;
    bool synced = false;
    std::vector<Transform*> taken;   // reused by each sync
    // The colliders with a body, as of moversLayout (hierarchy and attachment versions); any
    // proxy added or removed since then clears moversKnown.
    std::vector<btBroadphaseProxy*> movers;
    uint64_t moversLayout = 0;
    bool moversKnown = false;
    std::vector<AllPairsBroadphase::Meeting> meetings;

    ~Impl() {
        for (auto& p : proxies) {
            world.removeCollisionObject(&p->object);
            p->owner->proxy_ = nullptr;
        }
    }
};

CollisionScene::CollisionScene() : impl_(std::make_unique<Impl>()) {}
CollisionScene::~CollisionScene() = default;

bool CollisionScene::Contains(const Collider* c) const { return c->proxy_ != nullptr; }

void CollisionScene::Add(Collider* c) {
    if (c->proxy_) return;
    auto p = std::make_unique<ColliderProxy>();
    p->owner = c;
    p->ownerObject = c->gameObject();
    p->ownerTransform = c->transform();
    p->index = impl_->proxies.size();
    p->object.setUserPointer(p.get());
    p->object.setCollisionFlags(0);
    p->object.setActivationState(DISABLE_DEACTIVATION);
    p->body = c->attachedRigidbody();
    SyncProxy(*p, impl_->broadphase);
    c->shapeChanged_ = false;
    c->transform()->MarkPoseTaken();
    // Our own filters decide who meets whom; Bullet's groups let everything through.
    impl_->world.addCollisionObject(&p->object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    impl_->broadphase.setAabb(p->object.getBroadphaseHandle(), ToBt(p->bounds.min()), ToBt(p->bounds.max()), nullptr);
    c->proxy_ = p.get();
    impl_->proxies.push_back(std::move(p));
    impl_->moversKnown = false;
}

void CollisionScene::Remove(Collider* c) {
    ColliderProxy* p = c->proxy_;
    if (!p) return;
    impl_->world.removeCollisionObject(&p->object);
    c->proxy_ = nullptr;
    auto& all = impl_->proxies;
    size_t i = p->index;
    std::swap(all[i], all.back());
    all[i]->index = i;
    all.pop_back();
    impl_->moversKnown = false;
}

void CollisionScene::Sync() {
    Impl& m = *impl_;
    if (m.synced && m.syncedPoses == Transform::poseVersion() && m.syncedShapes == Collider::shapeVersion()) return;
    // Only colliders whose shape or transform (or one above it) changed since they were last
    // read are read again. Transforms are marked once all are read, as two colliders may
    // share one.
    m.taken.clear();
    for (auto& p : m.proxies) {
        Collider* c = p->owner;
        Transform* t = p->ownerTransform;
        if (!c->shapeChanged_ && t->poseTaken()) continue;
        c->shapeChanged_ = false;
        m.taken.push_back(t);
        SyncProxy(*p, m.broadphase);
    }
    for (Transform* t : m.taken) t->MarkPoseTaken();
    m.syncedPoses = Transform::poseVersion();
    m.syncedShapes = Collider::shapeVersion();
    m.synced = true;
}

void CollisionScene::FindTouching(std::vector<Touch>& out) {
    Impl& m = *impl_;
    // Only a pair with a body on one side can interact, so only the bodies' boxes are met
    // against the rest.
    const uint64_t layout = Transform::hierarchyVersion() + Rigidbody::attachmentVersion();
    if (!m.moversKnown || m.moversLayout != layout) {
        m.movers.clear();
        for (auto& p : m.proxies) {
            p->body = p->owner->attachedRigidbody();
            if (p->body) m.movers.push_back(p->object.getBroadphaseHandle());
        }
        m.moversLayout = layout;
        m.moversKnown = true;
    }
    m.meetings.clear();
    m.broadphase.FindMeetings(m.movers, m.meetings);
    for (const auto& [p0, p1] : m.meetings) {
        ColliderProxy& a = *ProxyOf(p0);
        ColliderProxy& b = *ProxyOf(p1);
        if (!Interacts(a, b) || !BoxesMeet(a.shape, a.axes, b.shape, b.axes)) continue;
        if (a.trigger() || b.trigger()) {
            out.push_back(Touch{a.owner, b.owner, {}});
            continue;
        }
        // A collision goes out with its contact points, so it needs at least one.
        Touch& t = out.emplace_back(Touch{a.owner, b.owner, {}});
        BoxContacts(a, b, t.contacts);
        if (t.contacts.empty()) out.pop_back();
    }
}

void CollisionScene::Raycast(Vector3 origin, Vector3 dir, float maxDistance, int layerMask, bool nearestOnly,
                             std::vector<RaycastHit>& out) {
    if (impl_->proxies.empty() || !(maxDistance > 0.0f)) return;
    // An endless ray is cut where it leaves the world, so the hit fraction keeps its precision.
    btVector3 lo, hi;
    impl_->broadphase.getBroadphaseAabb(lo, hi);
    float exit = ExitDistance(origin, dir, FromBt(lo), FromBt(hi));
    if (exit < 0.0f) return;
    float length = std::min(maxDistance, exit + 1.0f);

    RayCollector rays;
    rays.origin = origin;
    rays.mask = static_cast<unsigned>(layerMask);
    rays.nearestOnly = nearestOnly;
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * length), rays);

    std::sort(rays.hits.begin(), rays.hits.end(),
              [](const RayCollector::Hit& x, const RayCollector::Hit& y) { return x.fraction < y.fraction; });
    for (const auto& h : rays.hits) {
        RaycastHit hit;
        hit.distance = h.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = FromBt(h.normal).normalized();
        hit.collider = h.proxy->owner;
        hit.rigidbody = hit.collider->attachedRigidbody();
        hit.transform = hit.collider->transform();
        hit.gameObject = hit.collider->gameObject();
        out.push_back(hit);
    }
}

void CollisionScene::Overlap(const Bounds& box, int layerMask, std::vector<Collider*>& out) {
    if (impl_->proxies.empty()) return;
    BoundsCollector found;
    found.mask = static_cast<unsigned>(layerMask);
    found.out = &out;
    out.reserve(out.size() + impl_->proxies.size());   // one allocation for a fresh list
    impl_->broadphase.aabbTest(ToBt(box.min()), ToBt(box.max()), found);
}
