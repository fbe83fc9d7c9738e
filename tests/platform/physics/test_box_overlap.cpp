/*
 * Checks BoxesMeet, the yes-or-no overlap test for two turned boxes, on shapes built by hand
 * without a physics world. A table of pairs lies mostly just inside or just outside contact, so a
 * wrong or missing separating axis changes an answer.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxOverlap.h"

namespace {
// Takes half extents, so a half of 0.5 makes a cube with sides of 1.
ColliderShape Box(Vector3 center, Vector3 half, Quaternion rotation = Quaternion::identity()) {
    ColliderShape s;
    s.center = center;
    s.halfExtents = half;
    s.rotation = rotation;
    return s;
}

TEST(BoxesMeet, AgreesWithTheSeparatingAxes) {
    const Vector3 unit{0.5f, 0.5f, 0.5f};
    struct Case {
        const char* what;
        ColliderShape a, b;
        bool meet;
    };
    // A unit cube turned by 45 degrees reaches 0.707 along x, so it meets the other's face up to a
    // distance of 0.5 + 0.707 = 1.207: 1.2 touches and 1.25 does not.
    const Case cases[] = {
        {"apart along x", Box({0, 0, 0}, unit), Box({1.01f, 0, 0}, unit), false},
        {"faces touching", Box({0, 0, 0}, unit), Box({1, 0, 0}, unit), true},
        {"one inside the other", Box({0, 0, 0}, {5, 5, 5}), Box({1, 1, 1}, unit), true},
        {"a car-sized box deep in a long trigger", Box({0, 1, 40}, {4, 2, 60}), Box({1, 0.7f, 3}, {0.9f, 0.7f, 2.2f}), true},
        // The turned box's corner reaches past the other's face only along b's own axes.
        {"turned, corner short of the face", Box({0, 0, 0}, unit), Box({1.2f, 0, 0}, unit, Quaternion::Euler(0, 45, 0)),
         true},
        {"turned, corner past the face", Box({0, 0, 0}, unit), Box({1.25f, 0, 0}, unit, Quaternion::Euler(0, 45, 0)),
         false},
        // The bounds overlap and so do all six face axes; only an edge cross product
        // separates them (by ~0.4).
        {"edges crossed, apart", Box({0, 0, 0}, unit, Quaternion::Euler(0, 45, 0)),
         Box({1.2f, 1.2f, 0.7f}, unit, Quaternion::Euler(45, 0, 0)), false},
        {"edges crossed, overlapping", Box({0, 0, 0}, unit, Quaternion::Euler(0, 45, 0)),
         Box({0.9f, 0.9f, 0.5f}, unit, Quaternion::Euler(45, 0, 0)), true},
        {"flat slab through a box", Box({0, 0, 0}, {10, 0, 10}), Box({0, 0.49f, 0}, unit), true},
        {"flat slab under a box", Box({0, 0, 0}, {10, 0, 10}), Box({0, 0.51f, 0}, unit), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxesMeet(c.a, c.b), c.meet) << c.what;
        // The answer must not depend on which box is given first, though each brings its own axes.
        EXPECT_EQ(BoxesMeet(c.b, c.a), c.meet) << c.what << ", swapped";
    }
}
}  // namespace
