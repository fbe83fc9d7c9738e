/*
 * Wires the picker's parts so that a hue change remakes the shade panel and a cursor report
 * recolours the preview. Start finds the parts among the children, inactive ones included, and
 * must connect the cursor before the first hue is applied.
 */
#include "screens/menu/garage/ColorManager.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "screens/menu/garage/ColorCircle.h"
#include "screens/menu/garage/ColorPanel.h"
#include "screens/menu/garage/ColorRGB.h"

void ColorManager::Start() {
    colorRGB = GetComponentInChildren<ColorRGB>(true);
    colorPanel = GetComponentInChildren<ColorPanel>(true);
    colorCircle = GetComponentInChildren<ColorCircle>(true);
    // The strip must be there before the first hue is read from it.
    if (colorRGB && !colorRGB->tex) colorRGB->Build();
    Ref<ColorManager> self(this);
    if (sliderCRGB) sliderCRGB->onValueChanged.AddListener([self](float v) {
        if (self) self->OnCRGBValueChanged(v);
    });
    if (colorCircle) colorCircle->getPos = [self](Vector2 pos) {
        if (self) self->CC_getPos(pos);
    };
    // Applies the starting hue by hand, so the panel and preview are coloured before the slider is
    // first moved.
    OnCRGBValueChanged(sliderCRGB ? sliderCRGB->value() : 0.0f);
}

void ColorManager::OnCRGBValueChanged(float value) {
    if (!colorRGB || !colorPanel) return;
    colorPanel->SetColorPanel(colorRGB->GetColorBySliderValue(value));
    // The cursor has not moved, but the shade under it has changed, so it reports again to refresh
    // the preview.
    if (colorCircle) colorCircle->Report();
}

void ColorManager::CC_getPos(Vector2 pos) {
    if (colorShow && colorPanel) colorShow->color(colorPanel->GetColorByPosition(pos));
}
