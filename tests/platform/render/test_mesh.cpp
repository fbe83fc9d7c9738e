/*
 * Checks the procedural meshes, the combining of meshes and the version counter on the CPU alone.
 * A shared helper proves that a mesh is sound: matching array sizes, unit normals, valid indices
 * and faces that agree with their normals. The shape table and the combine test both pass their
 * meshes through it before they compare counts and bounds, so a wrong winding shows up as a named
 * triangle.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Mesh.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Unit normals, indices in range, and every triangle wound to face along its normals.
void ExpectWellFormed(const Mesh& m) {
    // The sizes are asserted first because the loops below index normals by vertex number. A
    // failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(m.normals().size(), m.vertexCount());
    ASSERT_EQ(m.uv().size(), m.vertexCount());
    ASSERT_EQ(m.triangles().size() % 3, 0u);
    for (Vector3 n : m.normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        ASSERT_LT(t[i], v.size());
        ASSERT_LT(t[i + 1], v.size());
        ASSERT_LT(t[i + 2], v.size());
        // The cross product of two edges points to the side the winding faces. Its dot product
        // with the summed corner normals must be positive; a triangle without area gives 0 and
        // fails too.
        Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        Vector3 n = m.normals()[t[i]] + m.normals()[t[i + 1]] + m.normals()[t[i + 2]];
        EXPECT_GT(Vector3::Dot(face, n), 0) << "triangle " << i / 3 << " faces inwards";
    }
}

struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    size_t vertices, indices;
    Vector3 min, max;
};

class MeshShapes : public testing::TestWithParam<Shape> {};

TEST_P(MeshShapes, HaveTheirSizeCountsAndOutwardFaces) {
    const Shape& s = GetParam();
    auto m = s.make();
    ExpectWellFormed(*m);
    EXPECT_EQ(m->vertexCount(), s.vertices);
    EXPECT_EQ(m->triangles().size(), s.indices);
    ExpectNear(m->boundsMin(), s.min);
    ExpectNear(m->boundsMax(), s.max);
}

// A box has 6 faces of 4 vertices and 6 indices, hence 24 and 36; its own corners let it keep hard
// edges. For the cylinder with n = 8, the sides have 2 × 9 and the caps 2 × (1 + 8) vertices. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Procedural, MeshShapes,
    testing::Values(Shape{"box", [] { return Mesh::Box({2, 4, 6}, {1, 0, 0}); }, 24, 36, {0, -2, -3}, {2, 2, 3}},
                    Shape{"plane", [] { return Mesh::Plane(4, 10, 2, 5); }, 3 * 6, 6 * 10, {-2, 0, -5}, {2, 0, 5}},
                    // side 2 × (n + 1) and caps 2 × (centre + n) vertices; n side quads and 2 × n cap triangles
                    Shape{"cylinder", [] { return Mesh::Cylinder(0.5f, 2, 8); }, 18 + 18, 8 * 6 + 2 * 8 * 3,
                          {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}),
    [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

TEST(MeshTest, BoxNormalsPointAwayFromItsCentre) {
    Vector3 centre{1, 2, 3};
    auto box = Mesh::Box({1, 1, 1}, centre);
    for (size_t i = 0; i < box->vertexCount(); ++i)
        EXPECT_GT(Vector3::Dot(box->normals()[i], box->vertices()[i] - centre), 0);
    auto recalculated = Mesh::Box({1, 1, 1}, centre);
    // No vertex is shared between box faces, so recalculating cannot blend normals across an edge
    // and must give the original ones back.
    recalculated->RecalculateNormals();
    for (size_t i = 0; i < box->vertexCount(); ++i) ExpectNear(recalculated->normals()[i], box->normals()[i]);
}

TEST(MeshTest, CombineBakesEachPartThroughItsTransform) {
    auto box = Mesh::Box();
    auto rotated = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1});
    // A negative scale on one axis turns the triangles inside out, so their index order has to be
    // reversed when baked.
    auto mirrored = Matrix4x4::TRS({0, 5, 0}, Quaternion::identity(), {-2, 1, 1});
    auto m = Mesh::Combine({{box, Matrix4x4::identity()}, {box, rotated}, {nullptr, rotated}, {box, mirrored}});
    ExpectWellFormed(*m);   // the mirrored copy is rewound to keep facing out
    // The null part is skipped, leaving three boxes: 3 × 24 = 72 vertices and 3 × 36 = 108
    // indices.
    ASSERT_EQ(m->vertexCount(), 72u);
    EXPECT_EQ(m->triangles().size(), 108u);
    for (size_t i = 0; i < 24; ++i) {
        ExpectNear(m->vertices()[i], box->vertices()[i]);
        ExpectNear(m->vertices()[24 + i], rotated.MultiplyPoint3x4(box->vertices()[i]));
        ExpectNear(m->normals()[24 + i], Quaternion::Euler(0, 90, 0) * box->normals()[i]);
        // The second box's indices start at 36 and are shifted by the 24 vertices that come before
        // it.
        EXPECT_EQ(m->triangles()[36 + i % 36], box->triangles()[i % 36] + 24);
    }
    // The doubled box reaches x = -1 and y = 5 + 0.5, and the one moved to x = 10 reaches 10.5.
    ExpectNear(m->boundsMin(), {-1, -0.5f, -0.5f});
    ExpectNear(m->boundsMax(), {10.5f, 5.5f, 0.5f});
}

TEST(MeshTest, EveryEditBumpsTheVersion) {
    Mesh m;
    uint64_t v = m.version();
    m.vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.triangles({0, 1, 2});
    // Setting vertices and setting triangles count as one edit each. A cache that compares
    // versions depends on this to notice a change.
    EXPECT_EQ(m.version(), v + 2);
    m.RecalculateNormals();
    EXPECT_GT(m.version(), v + 2);
    // The edges are (0, 1, 0) and (1, 0, 0); their cross product is (0, 0, -1).
    ExpectNear(m.normals()[0], {0, 0, -1});   // clockwise seen from -z faces -z
}
}  // namespace
