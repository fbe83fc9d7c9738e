#pragma once
// The collision world (Bullet) behind a plain interface, so that no header the game sees
// pulls Bullet in. It only detects: which boxes touch, the contact points of colliding ones,
// and rays. Contacts are decided from the shapes as they are at the step, nothing kept from
// earlier steps, so a contact ends on the step its boxes part.
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Touch.h"

class Collider;

class CollisionScene {
public:
    CollisionScene();
    ~CollisionScene();
    CollisionScene(const CollisionScene&) = delete;
    CollisionScene& operator=(const CollisionScene&) = delete;

    void Add(Collider* c);
    void Remove(Collider* c);
    bool Contains(const Collider* c) const;

    // Reads the pose and size of every collider that moved or changed since the last sync
    // (layers and trigger flags are read where they are used).
    void Sync();
    // Which body each collider belongs to is read here (queries do not need it).
    // Pairs that may interact (a body on at least one side, not parts of one body, layers
    // not ignored) and whose boxes meet, touching faces included; a pair of two solids also
    // needs a contact point at distance <= 0, and carries its points.
    void FindTouching(std::vector<Touch>& out);
    // Hits along a unit direction, nearest first; with nearestOnly at most one.
    void Raycast(Vector3 origin, Vector3 unitDirection, float maxDistance, int layerMask, bool nearestOnly,
                 std::vector<RaycastHit>& out);
    // Non-trigger colliders on layerMask whose bounds meet `box`, in no particular order.
    void Overlap(const Bounds& box, int layerMask, std::vector<Collider*>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
