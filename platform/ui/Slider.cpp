/*
 * Turns pointer positions into a value within a range, and shows that value by moving the anchors
 * of the fill and the handle. Value changes end in Set, which cleans the number, updates the
 * visuals and then notifies. A press on the handle only records the grab offset; a press
 * elsewhere, and each drag, goes through FollowPointer from track position to normalized value to
 * Set. The offset stored by the press stays in force for the drag that follows it.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::Clean(float v) const {
    // Sorting the limits first lets a range run backwards: with min 10 and max 0, an input of 12
    // clamps to 10.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::minValue(float v) {
    min_ = v;
    // Fits the current value to the new limit. Set returns early if the value stays the same, but
    // its place within the range may still have shifted, so the visuals are updated separately.
    Set(value_, true);
    UpdateVisuals();
}
void Slider::maxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::wholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}
void Slider::direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::fillRect(RectTransform* rt) {
    fillRect_ = rt;
    UpdateVisuals();
}
void Slider::handleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

// Equal limits leave no span to divide by, so the position is then 0.
float Slider::normalizedValue() const { return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }
void Slider::normalizedValue(float n) { value(Mathf::Lerp(min_, max_, n)); }

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    if (v == value_) return;
    value_ = v;
    // The visuals come before the listeners, so a listener already finds the slider showing the
    // new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    auto set = [a](Vector2 v, float x) {
        (a == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // Reversed directions fill from the far end: at n = 0.25 the fill's anchors span 0.75 to 1
        // instead of 0 to 0.25.
        fill->anchorMin(set(lo, reversed() ? 1.0f - n : 0.0f));
        fill->anchorMax(set(hi, reversed() ? 1.0f : n));
    }
    if (RectTransform* handle = handleRect_.get()) {
        float at = reversed() ? 1.0f - n : n;
        handle->anchorMin(set(handle->anchorMin(), at));
        handle->anchorMax(set(handle->anchorMax(), at));
    }
}

RectTransform* Slider::Track() const {
    if (RectTransform* h = handleRect_.get(); h && h->parentRectTransform()) return h->parentRectTransform();
    if (RectTransform* f = fillRect_.get(); f && f->parentRectTransform()) return f->parentRectTransform();
    return GetComponent<RectTransform>();
}

void Slider::FollowPointer(const PointerEventData& e) {
    RectTransform* track = Track();
    Vector2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, local)) return;
    Rect r = track->rect();
    float length = Along(r.size(), axis());
    if (length <= 0) return;
    // On a track starting at -100 with length 200, a pointer at 50 with a grab offset of 10 gives
    // (40 + 100) / 200 = 0.7.
    float n = (Along(local - grabOffset_, axis()) - Along(r.position(), axis())) / length;
    normalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsActiveAndInteractable()) return;
    // Clears the offset of an earlier handle grab, which would otherwise shift a press on the
    // track.
    grabOffset_ = {};
    RectTransform* handle = handleRect_.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position)) {
        // Grabbed where it was touched: the value does not jump to the finger.
        Vector2 onHandle;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, onHandle);
        grabOffset_ = onHandle - handle->rect().center();
        return;
    }
    FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndInteractable()) FollowPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }
