#pragma once
// Draws the object's MeshFilter mesh with a material. The material is shared, never
// copied behind the caller's back: material() and sharedMaterial() are the same object.
// Without a material it draws magenta, so a forgotten one shows.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> m) : material_(std::move(m)) {}
    const std::shared_ptr<Material>& material() const { return material_; }
    void material(std::shared_ptr<Material> m) { material_ = std::move(m); }
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void sharedMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

private:
    std::shared_ptr<Material> material_;
};
