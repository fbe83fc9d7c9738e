#pragma once
// Moving widgets by their local position. On a UI object the layout owns the Transform's
// x and y (it rewrites them from the anchored position every frame), so a position
// written straight to the Transform would snap back. Everything in the screens that
// moves or reparents a widget goes through here; plain scene objects pass through.
#include "platform/math/Vector3.h"

class Transform;

class UiTransform {
public:
    // The local position the widget is laid out at (its Transform's, for a plain object).
    static Vector3 LocalPosition(const Transform* t);
    // Places the widget so that its layout puts it at `p` relative to its parent.
    static void LocalPosition(Transform* t, Vector3 p);
    // Moves `t` under `parent` without moving it on screen.
    static void SetParentKeepingPlace(Transform* t, Transform* parent);
};
