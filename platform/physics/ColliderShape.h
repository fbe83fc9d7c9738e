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

    // The box's own x, y and z axes in world space: the columns of the rotation's matrix.
    void Axes(Vector3 (&out)[3]) const {
        const Quaternion& q = rotation;
        const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        out[0] = {1.0f - (yy + zz), xy + wz, xz - wy};
        out[1] = {xy - wz, 1.0f - (xx + zz), yz + wx};
        out[2] = {xz + wy, yz - wx, 1.0f - (xx + yy)};
    }
    Bounds bounds() const {
        Vector3 axes[3];
        Axes(axes);
        return bounds(axes);
    }
    // The same, with the axes at hand.
    Bounds bounds(const Vector3 (&axes)[3]) const {
        const Vector3& ax = axes[0];
        const Vector3& ay = axes[1];
        const Vector3& az = axes[2];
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
