/*
 * Keeps the logical state apart from the knob's position: the state flips at once, while Update
 * moves the position towards it frame by frame and Place turns that position into a knob location
 * and a colour.
 */
#include "platform/ui/SlidingToggle.h"

#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void SlidingToggle::isOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(isOn_);
}

void SlidingToggle::SetIsOnWithoutNotify(bool on, bool animate) {
    isOn_ = on;
    if (!animate) {
        position_ = on ? 1.0f : 0.0f;
        Place();
    }
}

void SlidingToggle::knob(RectTransform* rt) {
    knob_ = rt;
    Place();
}

void SlidingToggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndInteractable()) isOn(!isOn_);
}

void SlidingToggle::Update() {
    Selectable::Update();
    float target = isOn_ ? 1.0f : 0.0f;
    if (position_ == target) return;
    // A 0.05 s frame with a 0.2 s duration moves a quarter of the way; a duration of zero or less
    // arrives in one frame.
    float step = slideDuration_ > 0 ? Time::unscaledDeltaTime() / slideDuration_ : 1.0f;
    position_ = Mathf::MoveTowards(position_, target, step);
    Place();
}

void SlidingToggle::Place() {
    // Easing applies only to what is shown; position_ itself moves linearly.
    float eased = Mathf::SmoothStep(0.0f, 1.0f, position_);
    if (RectTransform* k = knob_.get()) k->anchoredPosition(Vector2::Lerp(offPosition_, onPosition_, eased));
    if (Graphic* g = background_.get()) g->color(Color::Lerp(offColor_, onColor_, eased));
}
