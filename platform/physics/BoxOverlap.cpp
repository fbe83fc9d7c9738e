/*
 * Looks for an axis along which the boxes' projections leave a gap: the three axes of each box,
 * then the nine cross products of one axis from each. The first gap found ends the test, and
 * finding none means they meet. The projections assume unit axes, so each shape's rotation must be
 * normalised.
 */
#include "platform/physics/BoxOverlap.h"

#include <cmath>

namespace {
// Keeps a near-zero cross product of two almost parallel edges from passing as an axis.
constexpr float kParallel = 1e-5f;
}  // namespace

bool BoxesMeet(const ColliderShape& a, const ColliderShape& b) {
    Vector3 aAxes[3], bAxes[3];
    a.Axes(aAxes);
    b.Axes(bAxes);
    return BoxesMeet(a, aAxes, b, bAxes);
}

bool BoxesMeet(const ColliderShape& a, const Vector3 (&au)[3], const ColliderShape& b, const Vector3 (&bu)[3]) {
    const float ae[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float be[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    float r[3][3], ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cosine between the two axes, which lets the tests below work in a's frame.
            r[i][j] = Vector3::Dot(au[i], bu[j]);
            ar[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, au[0]), Vector3::Dot(d, au[1]), Vector3::Dot(d, au[2])};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(t[i]) > ae[i] + be[0] * ar[i][0] + be[1] * ar[i][1] + be[2] * ar[i][2]) return false;
    for (int j = 0; j < 3; ++j) {
        // The centre offset along b's axis j, rebuilt from its parts along a's axes.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ae[0] * ar[0][j] + ae[1] * ar[1][j] + ae[2] * ar[2][j] + be[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // An axis contributes nothing along its own cross product, so only the other two
            // extents of each box count.
            float ra = ae[i1] * ar[i2][j] + ae[i2] * ar[i1][j];
            float rb = be[j1] * ar[i][j2] + be[j2] * ar[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}
