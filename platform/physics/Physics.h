#pragma once
// Queries and settings of the collision world.
#include <string>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Pulls non-kinematic bodies with useGravity on; (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void gravity(Vector3 g);

    // The nearest non-trigger collider the ray meets within maxDistance whose layer is in
    // layerMask. A collider the origin lies inside is not hit. `direction` need not be unit;
    // a zero direction hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers, RaycastHit* hit = nullptr);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers) {
        return Raycast(origin, direction, maxDistance, layerMask, &hit);
    }
    // Every such hit, nearest first, so a caller can skip its own colliders.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // Every non-trigger collider whose layer is in layerMask and whose world bounds meet
    // `box`: one query for a whole region instead of a fan of rays, when axis-aligned
    // extents are all the caller needs.
    static std::vector<Collider*> OverlapBounds(const Bounds& box, int layerMask = DefaultRaycastLayers);
    // The same into `out` (emptied first), for a caller that asks every frame and keeps its
    // buffer instead of having a new one grown each time.
    static void OverlapBounds(const Bounds& box, std::vector<Collider*>& out, int layerMask = DefaultRaycastLayers);

    // Colliders on these two layers neither touch nor report contacts; a contact in progress
    // ends (with its exit) on the next step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void SetLayerName(int layer, std::string name);

    // Queries see transforms moved since the last step when this is on (the default);
    // with it off they see the last step until SyncTransforms.
    static bool autoSyncTransforms();
    static void autoSyncTransforms(bool on);
    static void SyncTransforms();
};
