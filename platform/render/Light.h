#pragma once
// A light in the scene. The renderer lights with the brightest enabled directional light
// (shining along its transform's forward) plus the ambient light of RenderSettings.
#include "platform/core/Component.h"
#include "platform/math/Color.h"

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    LightType type() const { return type_; }
    void type(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void intensity(float i) { intensity_ = i; }

    // The light the scene is lit by, or null.
    static Light* mainDirectional();

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};
