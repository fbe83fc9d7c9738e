#pragma once
// Drag-to-spin: a drag on this widget sets `rotateObj` spinning about its up axis as fast
// as the pointer moved (to the left for a drag to the right), and the spin runs down on its
// own. A fresh garage spins at 30 degrees a second and slows down.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

class InputRotate : public MonoBehaviour,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IInitializePotentialDragHandler,
                    public IDragHandler {
public:
    Ref<Transform> rotateObj;   // scene data: the object turned
    float f = 1;                // degrees a second per pixel of the last movement
    float speed = 30;           // degrees a second
    bool up = false;            // the pointer is off the widget
    Vector2 lastPos;            // the pointer at the last event, screen pixels

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Update() override;
};
