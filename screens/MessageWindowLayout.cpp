/*
 * Builds the not-enough-coins window as one canvas-wide object that carries the MessageWindow
 * component, with the popup and the toast group as its two children. Build fills the component's
 * references but binds no click handlers, so the caller has to run Init on the returned window
 * before its buttons do anything.
 */
#include "screens/MessageWindowLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/MessageWindow.h"
#include "screens/ScreenLayout.h"

namespace {
using L = ScreenLayout;
constexpr Color kDim{0.02f, 0.04f, 0.1f, 0.6f};
}  // namespace

MessageWindow* MessageWindowLayout::Build(Transform* canvas) {
    RectTransform* root = L::CreateGroup("MessageWindow", canvas);
    DefaultControls::Stretch(root);
    auto* window = root->gameObject()->AddComponent<MessageWindow>();

    // The backdrop catches the pointer, so the screen behind waits for the popup.
    Image* popup = DefaultControls::CreateImage("tanchang", root->transform(), {100, 100}, kDim);
    // Stretching replaces the 100 by 100 size given at creation, so the dimming covers the whole
    // window.
    DefaultControls::Stretch(popup->rectTransform());
    Image* box = L::AddPanel("imgBox", popup->transform(), L::Centre, {0, 0}, {470, 270});
    window->tanchang = popup->gameObject();
    UiKit::AddIcon(box->transform(), "icon_coin", {0, 96}, {54, 54}, "Coin");
    window->txtMessageTanKuang = L::AddText("txtMessage", box->transform(), "Not enough coins!\nWatch a video for free coins?",
                                            L::Top, {0, -64}, {410, 90}, 23, TextAnchor::MiddleCenter, L::kInk);
    window->txtMessageTanKuang->fontStyle(FontStyle::Bold);
    // The two buttons span -202 to -6 and 6 to 202 about the box's centre: 12 units between them
    // and 33 to each side of the 470-unit box.
    window->btnFree = L::AddKitButton("btnFree", box->transform(), "FREE COINS", L::Bottom, {-104, 26}, {196, 58},
                                      UiKit::Style::Amber, "icon_play", 20);
    window->btnCanel = L::AddKitButton("btnCanel", box->transform(), "CLOSE", L::Bottom, {104, 26}, {196, 58},
                                       UiKit::Style::Sky, "icon_close", 20);
    window->btnCanel->isCancel(true);
    window->btnCanel->isDefault(true);   // one Return closes the window, as Escape does

    RectTransform* toast = L::CreateGroup("tusi", root->transform());
    window->tusi = toast->gameObject();
    window->txtMessageTuSi = L::AddText("txtToast", toast->transform(), "", L::Centre, {0, 0}, {400, 60}, 24);
    UiKit::StyleLabel(window->txtMessageTuSi.get());
    // Only the popup is switched off; the window object and its component stay active.
    popup->gameObject()->SetActive(false);
    return window;
}
