/*
 * Holds an on/off state and enables its graphic to match. State changes pass through Set, which
 * may refuse, then updates the graphic, has the group turn the others off, and notifies its own
 * listeners last.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::graphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::group(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (!g) return;
    g->RegisterToggle(this);
    // A toggle that joins while on turns the group's other toggles off.
    if (isOn_) g->NotifyToggleOn(this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // The last one on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;
    // Must precede NotifyToggleOn: with this toggle already counted as on, the previous one is no
    // longer the last and may go off.
    isOn_ = on;
    ShowGraphic();
    if (on && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndInteractable()) isOn(!isOn_);
}
