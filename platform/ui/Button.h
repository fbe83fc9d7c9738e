#pragma once
// A selectable that calls its listeners when clicked (pressed and released over it).
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // A screen's close or back button: Cancel (Escape, gamepad B) clicks it while keys
    // can reach it (see NavigationInput.h).
    bool isCancel() const { return isCancel_; }
    void isCancel(bool on) { isCancel_ = on; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isCancel_ = false;
};
