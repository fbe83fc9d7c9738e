#pragma once
// Ties the colour picker together: the hue slider picks a hue from the strip, the shade
// panel is remade for it, and the preview image takes the colour under the cursor. The
// preview's colour is all the picker gives out.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

class ColorCircle;
class ColorPanel;
class ColorRGB;
class Image;
class Slider;

class ColorManager : public MonoBehaviour {
public:
    Ref<Slider> sliderCRGB;   // scene data: the hue slider, 0 … 1
    Ref<Image> colorShow;     // scene data: the preview

    void OnCRGBValueChanged(float value);
    void CC_getPos(Vector2 pos);

    void Start() override;

private:
    Ref<ColorRGB> colorRGB;
    Ref<ColorPanel> colorPanel;
    Ref<ColorCircle> colorCircle;
};
