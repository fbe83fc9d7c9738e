#pragma once
// Conversions between screen points and UI rectangles. On an overlay canvas world
// coordinates are screen pixels, so world and screen differ only by depth.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under a screen point; false when the plane is
    // edge-on to the screen.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector3& world);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }
};
