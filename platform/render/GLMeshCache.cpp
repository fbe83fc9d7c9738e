/*
 * Turns a mesh into one interleaved vertex buffer and one index buffer behind a vertex array. Bind
 * asks the cache for the entry at the mesh's current version, which runs Upload when the copy is
 * new or stale, then leaves the vertex array bound for the caller's draw.
 */
#include "platform/render/GLMeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace {
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// A template because the Gpu struct is private to GLMeshCache: the type is deduced here without
// being named.
template <class Gpu>
void Upload(const Mesh& m, Gpu& g) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    std::vector<PackedVertex> packed(m.vertexCount());
    for (size_t i = 0; i < packed.size(); ++i) {
        Vector3 p = m.vertices()[i];
        // Normals and uvs may be shorter than the vertices; the gaps get an up normal and a zero
        // uv.
        Vector3 n = i < m.normals().size() ? m.normals()[i] : Vector3::up();
        Vector2 t = i < m.uv().size() ? m.uv()[i] : Vector2::zero();
        packed[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}};
    }
    // Indices past the vertices would read outside the buffer: drop their triangles.
    std::vector<uint32_t> indices;
    indices.reserve(m.triangles().size());
    const auto& tri = m.triangles();
    // With 4 vertices, indices 0 1 2 2 3 7 keep only the first triangle. One or two left-over
    // indices at the end are ignored.
    for (size_t i = 0; i + 2 < tri.size(); i += 3)
        if (tri[i] < packed.size() && tri[i + 1] < packed.size() && tri[i + 2] < packed.size())
            indices.insert(indices.end(), {tri[i], tri[i + 1], tri[i + 2]});
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
    auto attrib = [](GLuint loc, GLint n, size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), reinterpret_cast<const void*>(offset));
    };
    attrib(0, 3, offsetof(PackedVertex, position));
    attrib(1, 3, offsetof(PackedVertex, normal));
    attrib(2, 2, offsetof(PackedVertex, uv));
    glBindVertexArray(0);
    // Counts the indices kept, not those in the mesh, so a draw stays inside the buffer.
    g.count = static_cast<int>(indices.size());
}
}  // namespace

GLMeshCache::GLMeshCache()
    : cache_([](const Mesh& m, Gpu& g) { Upload(m, g); },
             [](Gpu& g) {
                 if (g.vao) glDeleteVertexArrays(1, &g.vao);
                 if (g.vbo) glDeleteBuffers(1, &g.vbo);
                 if (g.ibo) glDeleteBuffers(1, &g.ibo);
                 g = Gpu{};
             }) {}

int GLMeshCache::Bind(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty()) return 0;
    Gpu& g = cache_.Get(mesh, mesh->version());
    // Has to follow Get, since an upload ends with no vertex array bound.
    glBindVertexArray(g.vao);
    return g.count;
}
