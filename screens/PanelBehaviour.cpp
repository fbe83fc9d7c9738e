/*
 * Switches a panel's root on and off and turns handlers of several shapes into plain click
 * listeners. Each RegisterBtn overload ignores a null button, moves the handler into a lambda on
 * that button and skips the call when the handler is empty. Numbers and flags are fixed at
 * registration, while the button's name is read at the click.
 */
#include "screens/PanelBehaviour.h"

#include "platform/ui/Button.h"

void PanelBehaviour::ShowPanel() {
    if (UIRoot) UIRoot->SetActive(true);
}

void PanelBehaviour::HidePanel() {
    if (UIRoot) UIRoot->SetActive(false);
}

// The listeners live on the button itself, so the button is there whenever they run;
// the weak handles only guard what the handler is given.

void PanelBehaviour::RegisterBtn(Button* btn, RegisterNull reg) {
    if (!btn) return;
    btn->onClick.AddListener([reg = std::move(reg)] {
        if (reg) reg();
    });
}

void PanelBehaviour::RegisterBtn(Button* btn, RegisterName reg) {
    if (!btn) return;
    btn->onClick.AddListener([reg = std::move(reg), self = Ref<Button>(btn)] {
        if (reg && self) reg(self->gameObject()->name);
    });
}

void PanelBehaviour::RegisterBtn(Button* btn, RegisterNum reg, int32_t num) {
    if (!btn) return;
    btn->onClick.AddListener([reg = std::move(reg), num] {
        if (reg) reg(num);
    });
}

void PanelBehaviour::RegisterBtn(Button* btn, RegisterBool reg, bool b) {
    if (!btn) return;
    btn->onClick.AddListener([reg = std::move(reg), b] {
        if (reg) reg(b);
    });
}

void PanelBehaviour::RegisterBtn(Button* btn, RegisterButton reg) {
    if (!btn) return;
    btn->onClick.AddListener([reg = std::move(reg), self = Ref<Button>(btn)] {
        if (reg) reg(self.get());
    });
}

void PanelBehaviour::RegisterBtn(Button* btn, RegisterGameObj reg, GameObject* go) {
    if (!btn) return;
    btn->onClick.AddListener([reg = std::move(reg), target = Ref<GameObject>(go)] {
        // The test covers the handler only, not the target, so handlers must cope with a null
        // argument.
        if (reg) reg(target.get());
    });
}
