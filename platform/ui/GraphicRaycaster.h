#pragma once
// What is under a screen point: graphics that take hits (active, enabled, raycastTarget,
// not under a group that lets rays through), topmost first. Canvases are tried from the
// highest sortingOrder down; within a canvas the last drawn is on top.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"

class GraphicRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost hit (invalid when nothing is there).
    static RaycastResult Raycast(Vector2 screenPoint);
};
