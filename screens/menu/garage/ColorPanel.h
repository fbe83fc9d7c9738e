#pragma once
// The colour picker's shade panel: a square texture of `TexPixelLength` pixels whose top
// row runs from white on the left to the picked hue on the right and whose every column
// darkens to black at the bottom. A press or drag on it moves the cursor there (kept
// inside the panel), which then reports. The panel is drawn one unit per texture pixel.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

class ColorCircle;
class Texture2D;

class ColorPanel : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IInitializePotentialDragHandler,
                   public IDragHandler {
public:
    int TexPixelLength = 128;          // scene data: side of the texture, pixels
    Ref<ColorCircle> colorCircle;      // scene data: the cursor
    std::shared_ptr<Texture2D> tex;    // the panel, remade for each hue

    // Fills the panel for the hue `endColor`; shows it on the object's RawImage.
    void SetColorPanel(Color endColor);
    // The pixel under `pos` (panel units from the bottom left), each coordinate truncated.
    Color GetColorByPosition(Vector2 pos) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void MoveCursor(const PointerEventData& eventData);
};
