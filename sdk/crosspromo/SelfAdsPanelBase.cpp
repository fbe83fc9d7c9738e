/*
 * Binds a panel's buttons once, and switches the panel on and off together with the root of its
 * hierarchy.
 */
#include "sdk/crosspromo/SelfAdsPanelBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

void SelfAdsPanelBase::Setup() {
    if (m_IsSetup) return;
    // Set before the work, so reaching Setup again from Awake, Show or FindWidgets cannot bind a
    // button twice.
    m_IsSetup = true;
    Ref<SelfAdsPanelBase> self(this);
    for (Button* b : gameObject()->GetComponentsInChildren<Button>(true)) {
        std::string name = b->gameObject()->name;
        b->onClick.AddListener([self, name] {
            if (self) self->BtnClick(name);
        });
    }
    FindWidgets();
}

void SelfAdsPanelBase::Show() {
    transform()->root()->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    Setup();
}

void SelfAdsPanelBase::Hide() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
    transform()->root()->gameObject()->SetActive(false);
}
