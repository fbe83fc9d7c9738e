#include "screens/UiTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace {
// The point of the parent's rectangle that an anchored position of (0, 0) lands on.
Vector2 AnchorReference(const RectTransform* rt) {
    RectTransform* parent = rt->parentRectTransform();
    Rect pr = parent ? parent->rect() : Rect{};
    Vector2 lo = pr.position() + Vector2::Scale(pr.size(), rt->anchorMin());
    Vector2 hi = pr.position() + Vector2::Scale(pr.size(), rt->anchorMax());
    return lo + Vector2::Scale(hi - lo, rt->pivot());
}

// A laid-out widget, not a root canvas (which the screen places).
RectTransform* LaidOut(const Transform* t) {
    auto* rt = t->gameObject()->GetComponent<RectTransform>();
    return rt && !rt->drivingCanvas() ? rt : nullptr;
}
}  // namespace

Vector3 UiTransform::LocalPosition(const Transform* t) {
    Vector3 p = t->localPosition();
    if (const RectTransform* rt = LaidOut(t)) {
        Vector2 xy = AnchorReference(rt) + rt->anchoredPosition();
        p.x = xy.x;
        p.y = xy.y;
    }
    return p;
}

void UiTransform::LocalPosition(Transform* t, Vector3 p) {
    RectTransform* rt = LaidOut(t);
    if (!rt) {
        t->localPosition(p);
        return;
    }
    Vector3 z = t->localPosition();
    z.z = p.z;
    t->localPosition(z);   // the layout keeps z and rewrites x and y below
    Vector2 reference = AnchorReference(rt);
    rt->anchoredPosition({p.x - reference.x, p.y - reference.y});
}

void UiTransform::SetParentKeepingPlace(Transform* t, Transform* parent) {
    t->SetParent(parent, true);
    // The Transform now holds the place relative to the new parent; hand it to the layout.
    LocalPosition(t, t->localPosition());
}
