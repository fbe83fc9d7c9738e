/*
 * Wires both OK buttons in Awake and opens on the steering page in Start; the first OK swaps pages
 * through ShowPage, the second reaches Close, which destroys the panel and resumes the run.
 */
#include "run/triggers/FristReminder.h"

#include "platform/core/Engine.h"
#include "run/controller/RunScreenLinks.h"

void FristReminder::Awake() {
    // The listeners hold a weak handle, so a click after the panel is destroyed does nothing.
    Ref<FristReminder> self = this;
    if (btnInputOk) btnInputOk->onClick.AddListener([self] {
        if (self) self->ShowControl();
    });
    if (btnControlOk) btnControlOk->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void FristReminder::Start() { ShowInput(); }

void FristReminder::ShowInput() { ShowPage(true); }

void FristReminder::ShowControl() { ShowPage(false); }

void FristReminder::ShowPage(bool input) {
    showInput = input;
    showControl = !input;
    if (imgReminderInput) imgReminderInput->gameObject()->SetActive(input);
    if (imgReminderControl) imgReminderControl->gameObject()->SetActive(!input);
}

void FristReminder::Close() {
    Destroy(gameObject());
    if (PauseLink::current) PauseLink::current->Resume();
}
