/*
 * Opens the popup for a calling screen and remembers that screen, so that the free-coins button
 * can hand it to the advertisement request.
 */
#include "screens/MessageWindow.h"

#include "platform/ui/Button.h"
#include "progress/GameContext.h"

void MessageWindow::Init() {
    Instance = this;
    gameObject()->SetActive(false);
    // The handlers hold a Ref instead of the bare pointer and test it, so a click does nothing
    // once the window is gone.
    Ref<MessageWindow> self(this);
    if (btnCanel) btnCanel->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    if (btnFree) btnFree->onClick.AddListener([self] {
        if (self) self->OnBtnFreeClick();
    });
}

void MessageWindow::ShowMessageTangKuang(std::function<void()> action, IGetCoinsUpdate* coinsScreen) {
    iGetCoinsUpdate = coinsScreen;
    gameObject()->SetActive(true);
    if (tusi) tusi->SetActive(false);
    if (tanchang) tanchang->SetActive(true);
    if (action) action();
}

void MessageWindow::Hide() {
    if (tanchang) tanchang->SetActive(false);
    gameObject()->SetActive(false);
}

void MessageWindow::OnBtnFreeClick() {
    if (GameContext* context = GameContext::gameContext)
        context->WatchVedio(AdGetType::GetCoinInGrage, {}, iGetCoinsUpdate.get());
}
