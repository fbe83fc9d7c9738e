/*
 * Projects screen points onto a rectangle's plane and tests them there. The functions build on
 * each other, from world point to local point to containment, so a null or edge-on rectangle ends
 * as false in all three.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector3& world) {
    if (!rect) return false;
    // The screen looks down the z axis: intersect that line with the rectangle's plane.
    Transform* t = rect->transform();
    Vector3 n = t->forward();
    Vector3 origin = t->position();
    // Guards the division by n.z below.
    if (std::fabs(n.z) < 1e-6f) return false;
    // The plane equation solved for z; when the rectangle only faces the screen, n.x and n.y are
    // zero and z is simply origin.z.
    float z = origin.z - (n.x * (screenPoint.x - origin.x) + n.y * (screenPoint.y - origin.y)) / n.z;
    world = {screenPoint.x, screenPoint.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    Vector3 p = rect->transform()->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    // Both the local point and rect() are measured from the pivot, so they compare directly.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}
