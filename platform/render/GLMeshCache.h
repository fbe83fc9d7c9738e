#pragma once
// Vertex arrays for Mesh assets, uploaded when the mesh's version changes.
#include <memory>

#include "platform/render/GpuCache.h"
#include "platform/render/Mesh.h"

class GLMeshCache {
public:
    GLMeshCache();
    // Binds the mesh's vertex array; returns its index count (0: nothing to draw).
    int Bind(const std::shared_ptr<Mesh>& mesh);
    void Sweep() { cache_.Sweep(); }
    size_t size() const { return cache_.size(); }

private:
    struct Gpu {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int count = 0;
    };
    GpuCache<Mesh, Gpu> cache_;
};
