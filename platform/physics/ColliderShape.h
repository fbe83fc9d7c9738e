#pragma once
// A collider's solid in world space, as the collision world is fed with it each step.
#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

struct ColliderShape {
    enum class Kind { Box };
    Kind kind = Kind::Box;
    Vector3 center;        // world
    Quaternion rotation;   // world
    Vector3 halfExtents;   // world-scaled, along the rotated axes

    Bounds bounds() const {
        Vector3 ax = rotation * Vector3::right(), ay = rotation * Vector3::up(), az = rotation * Vector3::forward();
        Vector3 e{std::fabs(ax.x) * halfExtents.x + std::fabs(ay.x) * halfExtents.y + std::fabs(az.x) * halfExtents.z,
                  std::fabs(ax.y) * halfExtents.x + std::fabs(ay.y) * halfExtents.y + std::fabs(az.y) * halfExtents.z,
                  std::fabs(ax.z) * halfExtents.x + std::fabs(ay.z) * halfExtents.y + std::fabs(az.z) * halfExtents.z};
        return Bounds(center, e * 2.0f);
    }
    // Strictly inside: a point on the surface is not.
    bool Contains(Vector3 p) const { return Contains(p, Quaternion::Inverse(rotation)); }
    // The same, with the inverse of `rotation` at hand.
    bool Contains(Vector3 p, const Quaternion& inverseRotation) const {
        Vector3 l = inverseRotation * (p - center);
        return std::fabs(l.x) < halfExtents.x && std::fabs(l.y) < halfExtents.y && std::fabs(l.z) < halfExtents.z;
    }
};
