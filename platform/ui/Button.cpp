/*
 * Passes a click on to the listeners while the button can be used.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndInteractable()) onClick.Invoke();
}
