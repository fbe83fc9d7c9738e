#pragma once
// The finger on the on-screen wheel: the wheel image takes the pointer and hands its
// press, drag and release to the SteeringWheel, which turns it.
#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

class SteeringWheel;

class SteeringWheelTouch : public Behaviour,
                           public IPointerDownHandler,
                           public IDragHandler,
                           public IPointerUpHandler {
public:
    Ref<SteeringWheel> wheel;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};
