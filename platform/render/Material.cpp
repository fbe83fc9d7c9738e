/*
 * Keeps a material's named colours and floats in two separate maps, with the main colour as an
 * ordinary entry.
 */
#include "platform/render/Material.h"

Material::Material(Color color) { SetColor("_Color", color); }

std::shared_ptr<Material> Material::Create(Color color, const std::string& name) {
    auto m = std::make_shared<Material>(color);
    m->name = name;
    return m;
}

// The maps are copied but the texture pointer is shared, so both materials show the same
// Texture2D.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

// Uses find because operator[] would insert the name and make HasProperty report it as set.
Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::clear();
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) > 0 || floats_.count(property) > 0;
}
