/*
 * Runs one panel in two forms: ShowPanel sets up the full quit question, and ShowPanelAndMore
 * strips it down.
 */
#include "screens/menu/ShareViewPresenter.h"

#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void ShareViewPresenter::Awake() {
    PanelBase::Awake();
    RegisterBtn(btnNo.get(), [this] { HidePanel(); });
    RegisterBtn(btnClose.get(), [this] { HidePanel(); });
    RegisterBtn(btnYes.get(), [] { Application::Quit(); });
}

void ShareViewPresenter::ShowPanel() {
    PanelBehaviour::ShowPanel();
    // Both buttons are switched on again because an earlier ShowPanelAndMore may have hidden them.
    if (btnYes) btnYes->gameObject()->SetActive(true);
    if (btnNo) btnNo->gameObject()->SetActive(true);
    if (txtTitle) txtTitle->text(kQuitTitle);
}

void ShareViewPresenter::ShowPanelAndMore() {
    // ShowPanel has to come first: it turns the buttons on and sets the quit title, which the
    // lines below then override.
    ShowPanel();
    if (btnYes) btnYes->gameObject()->SetActive(false);
    if (btnNo) btnNo->gameObject()->SetActive(false);
    if (txtTitle) txtTitle->text(kMoreTitle);
}
