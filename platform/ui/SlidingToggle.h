#pragma once
// An on/off switch: a click flips it and its knob slides to the other end over
// slideDuration seconds of real time (so it also slides on a paused game), while the
// background fades between the off and on colours.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class RectTransform;

class SlidingToggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Notifies only on a change; the knob slides.
    void isOn(bool on);
    // For loading a stored setting: no notification, and the knob is put in place at
    // once unless `animate`.
    void SetIsOnWithoutNotify(bool on, bool animate = false);

    RectTransform* knob() const { return knob_.get(); }
    void knob(RectTransform* rt);
    // The knob's anchored positions at each end.
    Vector2 offPosition() const { return offPosition_; }
    void offPosition(Vector2 p) { offPosition_ = p; Place(); }
    Vector2 onPosition() const { return onPosition_; }
    void onPosition(Vector2 p) { onPosition_ = p; Place(); }
    Graphic* background() const { return background_.get(); }
    void background(Graphic* g) { background_ = g; Place(); }
    Color offColor() const { return offColor_; }
    void offColor(Color c) { offColor_ = c; Place(); }
    Color onColor() const { return onColor_; }
    void onColor(Color c) { onColor_ = c; Place(); }
    float slideDuration() const { return slideDuration_; }
    void slideDuration(float s) { slideDuration_ = s; }

    // Where the knob is: 0 at the off end, 1 at the on end.
    float knobPosition() const { return position_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;

private:
    void Place();

    bool isOn_ = false;
    float position_ = 0.0f;
    Ref<RectTransform> knob_;
    Ref<Graphic> background_;
    Vector2 offPosition_{-20, 0}, onPosition_{20, 0};
    Color offColor_{0.6f, 0.6f, 0.6f, 1}, onColor_{0.2f, 0.75f, 0.35f, 1};
    float slideDuration_ = 0.2f;
};
