#include "platform/physics/CollisionScene.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/AllPairsBroadphase.h"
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
    int layer = 0;
    bool trigger = false;
    size_t index = 0;   // in Impl::proxies
    std::unique_ptr<btBoxShape> box;
    ColliderShape shape;
    Bounds bounds;                 // of shape
    Quaternion inverseRotation;    // of shape, for the ray's start-inside test
    Vector3 boxHalfExtents{-1.0f, -1.0f, -1.0f};
    btCollisionObject object;
};

namespace {
btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

ColliderProxy* ProxyOf(const btCollisionObject* o) { return static_cast<ColliderProxy*>(o->getUserPointer()); }
ColliderProxy* ProxyOf(const btBroadphaseProxy* p) {
    return ProxyOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

bool Interacts(const ColliderProxy& a, const ColliderProxy& b) {
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;   // parts of one body
    return !Physics::GetIgnoreLayerCollision(a.layer, b.layer);
}

// Bullet can only build a box with some volume.
constexpr float kMinHalfExtent = 1e-4f;

bool SamePose(const ColliderShape& a, const ColliderShape& b) {
    return a.center == b.center && a.rotation == b.rotation && a.halfExtents == b.halfExtents;
}

// Reads the collider; Bullet hears only of what moved. The pose is read again only when
// `reread` says it may have changed (see CollisionScene::Sync).
void SyncProxy(ColliderProxy& p, btCollisionWorld& world, bool withBody, bool reread) {
    Collider* c = p.owner;
    if (withBody) p.body = c->attachedRigidbody();
    p.layer = p.ownerObject->layer;   // Collider::layer, without the calls
    p.trigger = c->isTrigger();
    if (!reread && p.box) return;
    ColliderShape shape = c->worldShape();
    if (p.box && SamePose(shape, p.shape)) return;
    p.shape = shape;
    p.bounds = shape.bounds();
    p.inverseRotation = Quaternion::Inverse(shape.rotation);
    Vector3 he = Vector3::Max(shape.halfExtents, {kMinHalfExtent, kMinHalfExtent, kMinHalfExtent});
    if (!p.box || !(he == p.boxHalfExtents)) {
        p.box = std::make_unique<btBoxShape>(ToBt(he));
        p.boxHalfExtents = he;
        p.object.setCollisionShape(p.box.get());
        // A cached pair algorithm may hold on to the old shape.
        if (btBroadphaseProxy* h = p.object.getBroadphaseHandle())
            world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(h, world.getDispatcher());
    }
    const Quaternion& q = shape.rotation;
    p.object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(shape.center)));
    if (p.object.getBroadphaseHandle()) world.updateSingleAabb(&p.object);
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

// Runs the narrow phase only for pairs that may interact and records those that touch.
class SceneDispatcher : public btCollisionDispatcher {
public:
    explicit SceneDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
        setNearCallback(&SceneDispatcher::Near);
    }
    std::vector<Touch>* touches = nullptr;

private:
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        auto& self = static_cast<SceneDispatcher&>(dispatcher);
        ColliderProxy* a = ProxyOf(pair.m_pProxy0);
        ColliderProxy* b = ProxyOf(pair.m_pProxy1);
        if (!Interacts(*a, *b)) return;
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        if (!pair.m_algorithm || !self.touches) return;
        self.manifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.manifolds_);
        Touch touch{a->owner, b->owner, {}};
        for (int m = 0; m < self.manifolds_.size(); ++m) {
            const btPersistentManifold* manifold = self.manifolds_[m];
            // Bullet's normal points from its body1 towards its body0.
            float towardsA = manifold->getBody0() == &a->object ? 1.0f : -1.0f;
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                const btManifoldPoint& p = manifold->getContactPoint(i);
                if (p.getDistance() > 0.0f) continue;   // kept for AABB overlap, not touching
                Vector3 mid = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
                touch.contacts.push_back({mid, FromBt(p.m_normalWorldOnB) * towardsA, p.getDistance(), a->owner, b->owner});
            }
        }
        if (!touch.contacts.empty()) self.touches->push_back(std::move(touch));
    }
    btManifoldArray manifolds_;
};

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
        const ColliderProxy* p = ProxyOf(bp);
        if (p->trigger || !((mask >> p->layer) & 1u)) return false;
        // Bullet's cast does not report a start inside either, but that is its detail and
        // this is our rule.
        return !p->shape.Contains(origin, p->inverseRotation);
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

// The broad phase's candidates, kept when the synced shape's own bounds meet the box (the
// broad phase pads what it stores).
struct BoundsCollector : btBroadphaseAabbCallback {
    Bounds box;
    unsigned mask = 0;
    std::vector<Collider*>* out = nullptr;

    bool process(const btBroadphaseProxy* bp) override {
        const ColliderProxy* p = ProxyOf(bp);
        if (!p->trigger && ((mask >> p->layer) & 1u) && p->bounds.Intersects(box)) out->push_back(p->owner);
        return true;
    }
};
}  // namespace

struct CollisionScene::Impl {
    btDefaultCollisionConfiguration config;
    SceneDispatcher dispatcher{&config};
    AllPairsBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    // What Transform::poseVersion and Collider::shapeVersion read at the last sync.
    uint64_t syncedPoses = 0;
    uint64_t syncedShapes = 0;
    bool synced = false;
    std::vector<Transform*> taken;   // reused by each sync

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
    SyncProxy(*p, impl_->world, true, true);
    c->shapeChanged_ = false;
    c->transform()->MarkPoseTaken();
    // Our own filters decide who meets whom; Bullet's groups let everything through.
    impl_->world.addCollisionObject(&p->object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    c->proxy_ = p.get();
    impl_->proxies.push_back(std::move(p));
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
}

void CollisionScene::Sync(bool bodies) {
    Impl& m = *impl_;
    const bool moved = !m.synced || m.syncedPoses != Transform::poseVersion() || m.syncedShapes != Collider::shapeVersion();
    // When anything changed at all, only colliders whose shape or transform (or one above
    // it) changed since they were last read are read again.
    // Transforms are marked once all are read, as two colliders may share one.
    m.taken.clear();
    for (auto& p : m.proxies) {
        Collider* c = p->owner;
        Transform* t = p->ownerTransform;
        bool reread = moved && (c->shapeChanged_ || !t->poseTaken());
        if (reread) {
            c->shapeChanged_ = false;
            m.taken.push_back(t);
        }
        SyncProxy(*p, m.world, bodies, reread);
    }
    for (Transform* t : m.taken) t->MarkPoseTaken();
    m.syncedPoses = Transform::poseVersion();
    m.syncedShapes = Collider::shapeVersion();
    m.synced = true;
}

void CollisionScene::FindTouching(std::vector<Touch>& out) {
    impl_->dispatcher.touches = &out;
    impl_->world.computeOverlappingPairs();
    impl_->dispatcher.dispatchAllCollisionPairs(impl_->broadphase.getOverlappingPairCache(),
                                                impl_->world.getDispatchInfo(), &impl_->dispatcher);
    impl_->dispatcher.touches = nullptr;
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
    found.box = box;
    found.mask = static_cast<unsigned>(layerMask);
    found.out = &out;
    impl_->broadphase.aabbTest(ToBt(box.min()), ToBt(box.max()), found);
}
