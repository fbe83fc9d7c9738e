/*
 * Forwards collision queries to the PhysicsWorld singleton and keeps the global physics settings
 * in one function-local object made on first use. The link runs both ways: PhysicsWorld asks
 * autoSyncTransforms before it answers a query, and Rigidbody::Step reads gravity as it
 * integrates, so a changed setting takes effect at the next query or step.
 */
#include "platform/physics/Physics.h"

#include <array>
#include <cstdint>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, LayerMask::kLayerCount> ignored{};   // bit b of row a: a and b ignore each other
    bool autoSync = true;
};
Settings& settings() {
    static Settings s;
    return s;
}
bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }
}  // namespace

Vector3 Physics::gravity() { return settings().gravity; }
void Physics::gravity(Vector3 g) { settings().gravity = g; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit) {
    std::vector<RaycastHit> hits;
    // The true asks for the nearest hit alone, so the front element is the answer. On a miss *hit
    // keeps its old contents.
    PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, true, hits);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, false, hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapBounds(const Bounds& box, int layerMask) {
    std::vector<Collider*> out;
    OverlapBounds(box, out, layerMask);
    return out;
}

void Physics::OverlapBounds(const Bounds& box, std::vector<Collider*>& out, int layerMask) {
    // PhysicsWorld::Overlap hands the vector on without emptying it, so old results are dropped
    // here.
    out.clear();
    PhysicsWorld::Get().Overlap(box, layerMask, out);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) return;
    auto& m = settings().ignored;
    auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (ignore) {
        // Both rows are written so the lookup gives the same answer in either order: layers 3 and
        // 5 set bit 5 in row 3 and bit 3 in row 5.
        m[ua] |= 1u << b;
        m[ub] |= 1u << a;
    } else {
        m[ua] &= ~(1u << b);
        m[ub] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!InRange(a) || !InRange(b)) return false;
    return (settings().ignored[static_cast<size_t>(a)] >> b) & 1u;
}

void Physics::SetLayerName(int layer, std::string name) { LayerMask::SetName(layer, std::move(name)); }

bool Physics::autoSyncTransforms() { return settings().autoSync; }
void Physics::autoSyncTransforms(bool on) { settings().autoSync = on; }
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }
