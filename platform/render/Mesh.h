#pragma once
// Triangle geometry as data: positions, normals, texture coordinates and indices.
// Front faces wind clockwise seen from outside (left-handed world), so a triangle's
// normal is Cross(b - a, c - a). The renderer re-uploads a mesh when its version changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Matrix4x4.h"

class Mesh;

struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 transform;
};

class Mesh : public Asset {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    void normals(std::vector<Vector3> n);
    const std::vector<Vector2>& uv() const { return uv_; }
    void uv(std::vector<Vector2> t);
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    void triangles(std::vector<uint32_t> t);
    size_t vertexCount() const { return vertices_.size(); }
    // The arrays themselves, for geometry that changes a few vertices at a time; asking
    // counts as a change, so the renderer uploads the mesh again.
    std::vector<Vector3>& editVertices() { ++version_; return vertices_; }
    std::vector<Vector3>& editNormals() { ++version_; return normals_; }
    std::vector<uint32_t>& editTriangles() { ++version_; return triangles_; }

    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    // Axis-aligned bounds of the vertices (min, max); zero for an empty mesh.
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    uint64_t version() const { return version_; }

    // A box centred on `center`, one quad (four own vertices) per face.
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one(), Vector3 center = Vector3::zero());
    // A flat grid in the xz plane facing +y, centred on the origin; uv 0..1 over the whole.
    static std::shared_ptr<Mesh> Plane(float width = 10, float length = 10, int segmentsX = 1, int segmentsZ = 1);
    // Upright along y, centred on the origin, with flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
    // Bakes meshes into one, each through its transform (normals by the inverse transpose;
    // mirroring transforms keep their faces outward).
    static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& parts);

private:
    std::vector<Vector3> vertices_, normals_;
    std::vector<Vector2> uv_;
    std::vector<uint32_t> triangles_;
    uint64_t version_ = 1;
};
