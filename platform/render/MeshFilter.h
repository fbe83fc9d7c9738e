#pragma once
// Holds the mesh a MeshRenderer on the same object draws. Meshes are shared assets.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh_(std::move(m)) {}
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void mesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }

protected:
    bool CanDisable() const override { return false; }

private:
    std::shared_ptr<Mesh> mesh_;
};
