#pragma once
// A selectable that calls its listeners when clicked (pressed and released over it).
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // A screen's close or back button: Cancel (Escape, gamepad B) clicks it while keys
    // can reach it (see NavigationInput.h).
    bool isCancel() const { return isCancel_; }
    void isCancel(bool on) { isCancel_ = on; }
    // A dialog's default answer: selected as soon as keys can reach it, which is when its
    // dialog opens, so a single Submit gives it (see NavigationInput.h).
    bool isDefault() const { return isDefault_; }
    void isDefault(bool on);
    // The live buttons marked default, in the order they were marked.
    static std::vector<Button*> Defaults();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isCancel_ = false;
    bool isDefault_ = false;
};
