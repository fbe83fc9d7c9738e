#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle. A
// press on the track jumps the value to the pointer; a press on the handle grabs it
// where it was touched; dragging then follows the pointer from the first movement.
#include "platform/math/Vector2.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    void minValue(float v);
    float maxValue() const { return max_; }
    void maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool on);
    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); notifies only on a change.
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void normalizedValue(float n);
    Direction direction() const { return direction_; }
    void direction(Direction d);

    // Stretched from the track's start to the value.
    RectTransform* fillRect() const { return fillRect_.get(); }
    void fillRect(RectTransform* rt);
    // Placed at the value; its parent is the track the pointer is measured on.
    RectTransform* handleRect() const { return handleRect_.get(); }
    void handleRect(RectTransform* rt);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    float Clean(float v) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& e);
    RectTransform* Track() const;
    int axis() const;
    bool reversed() const;

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_, handleRect_;
    Vector2 grabOffset_;
};
