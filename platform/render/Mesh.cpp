/*
 * Holds the geometry setters, derives normals and bounds, and generates shapes. Shapes and merged
 * meshes gather vertices and triangles in a MeshBuilder, whose Finish moves them into a new Mesh
 * through the setters here. Each setter raises version_, which tells the renderer to upload again,
 * so a mesh leaves Finish at version 5: the initial 1 plus four setters. Triangles refer to
 * vertices by index, so the generators add vertices first and rely on the order they were added
 * in.
 */
#include "platform/render/Mesh.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace {
using Builder = MeshBuilder;
}  // namespace

void Mesh::vertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    ++version_;
}
void Mesh::normals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    ++version_;
}
void Mesh::uv(std::vector<Vector2> t) {
    uv_ = std::move(t);
    ++version_;
}
void Mesh::triangles(std::vector<uint32_t> t) {
    triangles_ = std::move(t);
    ++version_;
}

// Sums face normals per vertex index, so vertices that share a position but not an index keep
// separate normals and a hard edge between them.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    // Adding 2 to i, not subtracting it from the unsigned size, keeps the test right for an empty
    // list and drops an incomplete last triple.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
        // Left at full length, twice the triangle's area, so larger faces weigh more: legs of 2
        // and 2 at a right angle give length 4.
        Vector3 f = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (auto& x : n) x = x.normalized();
    normals(std::move(n));
}

Vector3 Mesh::boundsMin() const {
    if (vertices_.empty()) return Vector3::zero();
    // Starting from a real vertex, not zero, keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vector3 r = vertices_[0];
    for (auto& p : vertices_) r = Vector3::Min(r, p);
    return r;
}

Vector3 Mesh::boundsMax() const {
    if (vertices_.empty()) return Vector3::zero();
    Vector3 r = vertices_[0];
    for (auto& p : vertices_) r = Vector3::Max(r, p);
    return r;
}

std::shared_ptr<Mesh> Mesh::Box(Vector3 size, Vector3 center) {
    Builder b;
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n = axes[axis] * sign;
            Vector3 s = axes[(axis + 1) % 3], t = axes[(axis + 2) % 3];
            // Half extents along the face's normal and its two edges: size (2, 4, 6) on axis 0
            // gives hn 1, hs 2 and ht 3.
            float hn = Vector3::Dot(h, axes[axis]), hs = Vector3::Dot(h, s), ht = Vector3::Dot(h, t);
            Vector3 c = center + n * hn;
            uint32_t i0 = b.Add(c - s * hs - t * ht, n, {0, 0});
            uint32_t i1 = b.Add(c + s * hs - t * ht, n, {1, 0});
            uint32_t i2 = b.Add(c + s * hs + t * ht, n, {1, 1});
            uint32_t i3 = b.Add(c - s * hs + t * ht, n, {0, 1});
            b.Tri(i0, i1, i2, n);
            b.Tri(i0, i2, i3, n);
        }
    return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float length, int segmentsX, int segmentsZ) {
    Builder b;
    int sx = std::max(1, segmentsX), sz = std::max(1, segmentsZ);
    for (int z = 0; z <= sz; ++z)
        for (int x = 0; x <= sx; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(sx), v = static_cast<float>(z) / static_cast<float>(sz);
            b.Add({(u - 0.5f) * width, 0, (v - 0.5f) * length}, Vector3::up(), {u, v});
        }
    // Rows hold sx + 1 vertices, one more than their cells: with sx = 2, at(1, 1) is 4.
    auto at = [&](int x, int z) { return static_cast<uint32_t>(z * (sx + 1) + x); };
    for (int z = 0; z < sz; ++z)
        for (int x = 0; x < sx; ++x) {
            b.Tri(at(x, z), at(x + 1, z), at(x + 1, z + 1), Vector3::up());
            b.Tri(at(x, z), at(x + 1, z + 1), at(x, z + 1), Vector3::up());
        }
    return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    Builder b;
    int n = std::max(3, segments);
    float hy = height * 0.5f;
    auto ring = [&](int i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        return Vector3{std::cos(a), 0, std::sin(a)};
    };
    // Side: a seam column is repeated so u runs 0..1 without wrapping.
    for (int i = 0; i <= n; ++i) {
        Vector3 d = ring(i);
        float u = static_cast<float>(i) / static_cast<float>(n);
        b.Add(d * radius + Vector3{0, -hy, 0}, d, {u, 0});
        b.Add(d * radius + Vector3{0, hy, 0}, d, {u, 1});
    }
    for (int i = 0; i < n; ++i) {
        uint32_t lo0 = static_cast<uint32_t>(2 * i), hi0 = lo0 + 1, lo1 = lo0 + 2, hi1 = lo0 + 3;
        // The direction midway between the two columns; Tri uses only its sign to choose the
        // winding.
        Vector3 out = (ring(i) + ring(i + 1)).normalized();
        b.Tri(lo0, hi0, hi1, out);
        b.Tri(lo0, hi1, lo1, out);
    }
    for (float sign : {1.0f, -1.0f}) {
        Vector3 up{0, sign, 0};
        // Caps get their own vertices because their normals point along y while the side's point
        // outward, which keeps the rim sharp.
        uint32_t centre = b.Add(up * hy, up, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(b.v.size());
        for (int i = 0; i < n; ++i) {
            Vector3 d = ring(i);
            b.Add(d * radius + up * hy, up, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
        }
        for (int i = 0; i < n; ++i)
            b.Tri(centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>((i + 1) % n), up);
    }
    return b.Finish();
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<CombineInstance>& parts) {
    Builder b;
    for (const auto& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        Matrix4x4 normalMatrix = part.transform.inverse().transpose();
        bool mirrored = part.transform.determinant() < 0;
        uint32_t base = static_cast<uint32_t>(b.v.size());
        for (size_t i = 0; i < m.vertices_.size(); ++i) {
            // Missing normals or texture coordinates become zeros, so the merged arrays stay
            // parallel and later parts' indices still match.
            Vector3 n = i < m.normals_.size() ? normalMatrix.MultiplyVector(m.normals_[i]).normalized() : Vector3::zero();
            Vector2 t = i < m.uv_.size() ? m.uv_[i] : Vector2::zero();
            b.Add(part.transform.MultiplyPoint3x4(m.vertices_[i]), n, t);
        }
        for (size_t i = 0; i + 2 < m.triangles_.size(); i += 3) {
            uint32_t a = base + m.triangles_[i], c1 = base + m.triangles_[i + 1], c2 = base + m.triangles_[i + 2];
            // A negative determinant, as from scale (-1, 1, 1), reverses the winding, so swapping
            // two corners restores it.
            if (mirrored) std::swap(c1, c2);
            b.tri.insert(b.tri.end(), {a, c1, c2});
        }
    }
    return b.Finish();
}
