#pragma once
// The component every car template carries: the shared material of the car body, which
// the garage repaints (every copy made from the template shows the new colour).
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

class Material;

class PlayShare : public Behaviour {
public:
    std::shared_ptr<Material> bodyMaterial;

    // Sets the body material's "_Color"; does nothing on a template without a body material.
    void SetBodyMaterialColor(Color color);
};
