/*
 * Passes press, drag and release on the wheel's image to the steering wheel, and ignores them
 * while none is set.
 */
#include "scenes/run/SteeringWheelTouch.h"

#include "run/input/SteeringWheel.h"

void SteeringWheelTouch::OnPointerDown(PointerEventData& eventData) {
    if (wheel) wheel->PressEvent(eventData);
}

void SteeringWheelTouch::OnDrag(PointerEventData& eventData) {
    if (wheel) wheel->DragEvent(eventData);
}

void SteeringWheelTouch::OnPointerUp(PointerEventData& eventData) {
    if (wheel) wheel->ReleaseEvent(eventData);
}
