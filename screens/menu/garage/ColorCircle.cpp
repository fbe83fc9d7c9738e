/*
 * Moves the cursor and passes on the position it then holds; without a RectTransform nothing moves
 * and nothing is reported.
 */
#include "screens/menu/garage/ColorCircle.h"

#include "platform/ui/RectTransform.h"

void ColorCircle::MoveTo(Vector2 pos) {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->anchoredPosition(pos);
    Report();
}

void ColorCircle::Report() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (getPos && rt) getPos(rt->anchoredPosition());
}
