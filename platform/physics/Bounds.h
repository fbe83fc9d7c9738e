/*
 * Stores a centre and half size and derives the corners on demand, for point and box tests that
 * count the faces as inside.
 */
#pragma once
// An axis-aligned box in world space, as colliders report their extent.
#include "platform/math/Vector3.h"

struct Bounds {
    Vector3 center;
    Vector3 extents;   // half the size

    constexpr Bounds() = default;
    // Takes the full size: centre 5 and size 4 on an axis store extents 2 and reach from 3 to 7.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
};
