#pragma once
// Vertices and triangles on their way into a Mesh: procedural shapes add vertices with
// their normals and texture coordinates, wind triangles to face outward, then finish.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"

struct MeshBuilder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tri;

    uint32_t Add(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Winds the triangle so that it faces `outward` (front faces wind clockwise seen from
    // outside, as Mesh says).
    void Tri(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
        if (Vector3::Dot(Vector3::Cross(v[b] - v[a], v[c] - v[a]), outward) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    std::shared_ptr<Mesh> Finish() {
        auto m = std::make_shared<Mesh>();
        m->vertices(std::move(v));
        m->normals(std::move(n));
        m->uv(std::move(uv));
        m->triangles(std::move(tri));
        return m;
    }
};
