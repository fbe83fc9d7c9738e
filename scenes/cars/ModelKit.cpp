/*
 * Builds a model out of boxes, cylinders and lofted cross-sections, keeping each piece with its
 * placement matrix in a list for its look. All the shape methods end in Add, which drops null and
 * empty meshes, so LoftMesh and CapMesh can answer null for input with no surface. Nothing is
 * merged until Bake joins one look's list into a single mesh. Baking only reads the lists, so
 * pieces can still be added and baked again afterwards.
 */
#include "scenes/cars/ModelKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/render/MeshBuilder.h"

namespace {
// Lofted vertices take their texture coordinates from the plan view.
uint32_t Vertex(MeshBuilder& g, Vector3 p, Vector3 normal) { return g.Add(p, normal, {p.x, p.z}); }

// The mean of the corners, not the centre of area. For a convex polygon it lies inside, which is
// all that the outward test and the fan of a cap need.
Vector2 Centroid(const std::vector<Vector2>& points) {
    Vector2 c;
    for (Vector2 p : points) c += p;
    return points.empty() ? c : c / static_cast<float>(points.size());
}

Vector3 At(const LoftSection& s, size_t i) { return {s.points[i].x, s.points[i].y, s.z}; }

// The outward side of edge (a, b) of a polygon around `centre`.
Vector3 EdgeOut(Vector2 a, Vector2 b, Vector2 centre) {
    // The edge turned a quarter, then flipped if it points towards the centre, so the winding of
    // the section does not matter. Edge (1,-1) to (1,1) around 0 gives d = (0,2) and n = (2,0);
    // the midpoint (1,0) lies on the same side, so the result stays +x.
    Vector2 d = b - a;
    Vector2 n{d.y, -d.x};
    if (Vector2::Dot(n, (a + b) * 0.5f - centre) < 0) n = -n;
    return Vector3{n.x, n.y, 0}.normalized();
}
}  // namespace

void ModelKit::Add(Look look, std::shared_ptr<Mesh> mesh, const Matrix4x4& at) {
    // A skipped piece leaves the list empty, so Has stays false and Bake gives null for a look
    // that got nothing visible.
    if (mesh && mesh->vertexCount() > 0) parts_[Index(look)].push_back({std::move(mesh), at});
}

void ModelKit::Box(Look look, Vector3 size, Vector3 at, Vector3 euler) {
    Add(look, Mesh::Box(size), Matrix4x4::TRS(at, Quaternion::Euler(euler), Vector3::one()));
}

void ModelKit::Cylinder(Look look, float radius, float height, int segments, Vector3 at, Vector3 euler) {
    Add(look, Mesh::Cylinder(radius, height, segments), Matrix4x4::TRS(at, Quaternion::Euler(euler), Vector3::one()));
}

void ModelKit::Loft(Look look, const std::vector<LoftSection>& sections, const LoftFilter& keep, bool inward) {
    Add(look, LoftMesh(sections, keep, inward));
}

void ModelKit::Ellipsoid(Look look, Vector3 radii, Vector3 at, Vector3 euler, int sides, int rings) {
    std::vector<LoftSection> st;
    // Two segments at least: with one, both sections would be poles and there would be no
    // full-width section between them.
    const int n = std::max(2, rings);
    for (int i = 0; i <= n; ++i) {
        // Rings bunch up towards the poles, where the surface turns fastest.
        const float a = -1.5707963f + 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        // The poles keep 2% of the radius instead of shrinking to a point, so the edges there
        // still have a direction to take a normal from.
        const float r = std::max(0.02f, std::cos(a));
        LoftSection sec{radii.z * std::sin(a), {}};
        for (int k = 0; k < sides; ++k) {
            const float b = 6.2831853f * static_cast<float>(k) / static_cast<float>(sides);
            sec.points.emplace_back(radii.x * r * std::cos(b), radii.y * r * std::sin(b));
        }
        st.push_back(std::move(sec));
    }
    Add(look, LoftMesh(st, [](int, int) { return true; }, false), Matrix4x4::TRS(at, Quaternion::Euler(euler), Vector3::one()));
}

std::shared_ptr<Mesh> ModelKit::LoftMesh(const std::vector<LoftSection>& sections, const LoftFilter& keep, bool inward) {
    if (sections.size() < 2) return nullptr;
    // The first section sets the count for all of them. A later section with fewer points would be
    // read past its end.
    const size_t count = sections.front().points.size();
    const float side = inward ? -1.0f : 1.0f;
    MeshBuilder g;
    for (size_t e = 0; e < count; ++e) {
        const size_t f = (e + 1) % count;
        // Face normals of this edge's strip, one per segment, then smoothed per section.
        std::vector<Vector3> face(sections.size() - 1);
        for (size_t s = 0; s + 1 < sections.size(); ++s) {
            const Vector3 a0 = At(sections[s], e), b0 = At(sections[s], f), a1 = At(sections[s + 1], e);
            const Vector2 centre = Centroid(sections[s].points);
            Vector3 out = EdgeOut(sections[s].points[e], sections[s].points[f], centre);
            Vector3 n = Vector3::Cross(b0 - a0, a1 - a0);
            // When the two points coincide in the near section the first product vanishes, so the
            // edge in the far section supplies the direction.
            if (n.sqrMagnitude() < 1e-12f) n = Vector3::Cross(At(sections[s + 1], f) - a1, a1 - a0);
            if (Vector3::Dot(n, out) < 0) n = -n;
            // The inward flip is made once, here, and so reaches both the vertex normals and the
            // normal handed to Tri.
            face[s] = n.sqrMagnitude() > 1e-12f ? n.normalized() * side : out * side;
        }
        for (size_t s = 0; s + 1 < sections.size(); ++s) {
            // Only the quad is skipped. Its face normal was worked out above and still counts in
            // the smoothing, so the panels beside an opening shade as if the surface ran on
            // through it.
            if (!keep(static_cast<int>(e), static_cast<int>(s))) continue;
            auto smooth = [&](size_t station) {
                Vector3 n = face[s];
                // An inner section adds the normals of the segments on both sides; the first and
                // last have one segment only. With three sections, both quads get face[0] +
                // face[1] at the middle one, so no seam shows there.
                if (station == s && s > 0) n += face[s - 1];
                if (station == s + 1 && s + 2 < sections.size()) n += face[s + 1];
                return n.normalized();
            };
            const Vector3 n0 = smooth(s), n1 = smooth(s + 1);
            uint32_t a0 = Vertex(g, At(sections[s], e), n0), b0 = Vertex(g, At(sections[s], f), n0);
            uint32_t a1 = Vertex(g, At(sections[s + 1], e), n1), b1 = Vertex(g, At(sections[s + 1], f), n1);
            g.Tri(a0, b0, b1, face[s]);
            g.Tri(a0, b1, a1, face[s]);
        }
    }
    return g.Finish();
}

void ModelKit::Cap(Look look, const LoftSection& section, bool front) { Add(look, CapMesh(section, front)); }

std::shared_ptr<Mesh> ModelKit::CapMesh(const LoftSection& section, bool front) {
    if (section.points.size() < 3) return nullptr;
    const Vector3 out = front ? Vector3::forward() : Vector3::back();
    MeshBuilder g;
    const Vector2 c = Centroid(section.points);
    const uint32_t centre = Vertex(g, {c.x, c.y, section.z}, out);
    // Taken after the centre is added, so the rim starts at 1. With four points the rim is 1 to 4,
    // and the modulo below closes the fan with the pair (4, 1).
    const uint32_t first = static_cast<uint32_t>(g.v.size());
    for (size_t i = 0; i < section.points.size(); ++i) Vertex(g, At(section, i), out);
    const uint32_t n = static_cast<uint32_t>(section.points.size());
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t a = first + i, b = first + (i + 1) % n;
        // Slivers (two points on top of each other) would only add degenerate triangles.
        if ((g.v[a] - g.v[b]).sqrMagnitude() < 1e-10f) continue;
        g.Tri(centre, a, b, out);
    }
    return g.Finish();
}

void ModelKit::Segment(Look look, Vector3 from, Vector3 to, Vector2 r0, Vector2 r1, Vector3 up, int sides) {
    const Vector3 axis = to - from;
    const float length = axis.magnitude();
    // Too short to have a direction: the division by length below needs this exit.
    if (length < 1e-6f) return;
    const int n = std::max(3, sides);
    std::vector<LoftSection> st{{0, {}}, {length, {}}};
    // With n = 6 the offset is 0.25 * 6 - 0.5 = 1, which puts the first two corners at 60 and 120
    // degrees. The facet between them is centred on 90 degrees, the local y axis.
    for (int k = 0; k < n; ++k) {
        // Turned so that a flat facet (not an edge) faces `up`.
        const float b = 6.2831853f * (static_cast<float>(k) + 0.25f * static_cast<float>(n) - 0.5f) / static_cast<float>(n);
        st[0].points.emplace_back(r0.x * std::cos(b), r0.y * std::sin(b));
        st[1].points.emplace_back(r1.x * std::cos(b), r1.y * std::sin(b));
    }
    // The sections lie at z = 0 and z = length. This matrix puts the first at `from`, turns z
    // along the prism and y towards `up`; the caps must use the same one to close the ends.
    const Matrix4x4 at = Matrix4x4::TRS(from, Quaternion::LookRotation(axis / length, up), Vector3::one());
    Add(look, LoftMesh(st, [](int, int) { return true; }, false), at);
    Add(look, CapMesh(st[0], false), at);
    Add(look, CapMesh(st[1], true), at);
}

BodyMeshes ModelKit::BakeAll() const {
    BodyMeshes b;
    for (size_t i = 0; i < b.looks.size(); ++i) b.looks[i] = Bake(static_cast<Look>(i));
    return b;
}

std::shared_ptr<Mesh> ModelKit::Bake(Look look) const {
    const auto& parts = parts_[Index(look)];
    if (parts.empty()) return nullptr;
    return Mesh::Combine(parts);
}
