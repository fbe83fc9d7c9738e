#pragma once
// One pointer as the event system tracks it, handed to every handler. Positions are
// screen pixels (origin at the bottom left, y up).
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    int sortingOrder = 0;   // of the canvas hit
    int depth = 0;          // the graphic's place in its canvas's draw order
    bool isValid() const { return gameObject.get() != nullptr; }
};

struct PointerEventData {
    int pointerId = 0;   // -1 the mouse, fingers from 0, below -1 virtual controls
    Vector2 position;
    Vector2 delta;           // since the previous event of this pointer
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;      // the object the pointer is over
    Ref<GameObject> pointerPress;      // the object that took the press; its up and click
    Ref<GameObject> rawPointerPress;   // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;       // the object that receives the drag
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};
