#include "run/input/EventButtonOnPress.h"

#include "platform/core/Time.h"

void EventButtonOnPress::OnPointerDown(PointerEventData&) {
    isPointerDown = true;
    recordTime = Time::time();
}

void EventButtonOnPress::OnPointerUp(PointerEventData&) { Release(); }

// A lifted finger also leaves the button, and a mouse leaves buttons it never pressed:
// only a press is let go, once.
void EventButtonOnPress::OnPointerExit(PointerEventData&) {
    if (isPointerDown) Release();
}

void EventButtonOnPress::Release() {
    isPointerDown = false;
    hadInvoke = false;
    if (onRelease) onRelease();
}

void EventButtonOnPress::Update() {
    if (!isPointerDown) return;
    if (Time::time() - recordTime <= interval) return;
    if (invokeOnce && hadInvoke) return;
    hadInvoke = true;
    if (onPress) onPress();
}
