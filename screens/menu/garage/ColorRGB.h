#pragma once
// The colour picker's hue strip: a texture whose every column runs, from the bottom up,
// red → green → blue → red, shown on the strip's RawImage. The hue slider beside it picks
// a row.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

class Texture2D;

class ColorRGB : public MonoBehaviour {
public:
    int TexPixelWdith = 16;     // scene data: texture width, pixels
    int TexPixelHeight = 256;   // scene data: texture height, pixels

    std::shared_ptr<Texture2D> tex;   // the strip, made at start

    // The hue at slider value 0 … 1: column 0, row (1 − value) × (height − 1) from the bottom.
    Color GetColorBySliderValue(float value) const;
    // Makes the texture (also at start); shows it on the object's RawImage when there is one.
    void Build();

    void Start() override;
};
