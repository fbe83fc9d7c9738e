#pragma once
// A one-time fade of an image from `c` to `b` that then calls back: the map selection
// fades with it before loading. The fade runs at a hundred times game time (0.01 s in
// all), so at ordinary frame rates the callback comes on the first frame after Show.
// Having finished, the component stays disabled: Show activates its object again but
// does not enable it, so it fades and calls back once per scene.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

class Image;

class ColorAni : public MonoBehaviour {
public:
    Ref<Image> img;       // scene data
    float timer = 0;
    Color c;              // scene data: colour at the start
    Color b;              // scene data: colour at the end
    std::function<void()> action;

    void Show(std::function<void()> AC);

    void Update() override;
};
