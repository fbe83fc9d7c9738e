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
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kBox{0.12f, 0.14f, 0.2f, 0.95f};
}  // namespace

MessageWindow* MessageWindowLayout::Build(Transform* canvas) {
    RectTransform* root = L::CreateGroup("MessageWindow", canvas);
    DefaultControls::Stretch(root);
    auto* window = root->gameObject()->AddComponent<MessageWindow>();

    // The backdrop catches the pointer, so the screen behind waits for the popup.
    Image* popup = DefaultControls::CreateImage("tanchang", root->transform(), {100, 100}, kDim);
    DefaultControls::Stretch(popup->rectTransform());
    Image* box = L::AddImage("imgBox", popup->transform(), L::Centre, {0, 0}, {440, 240}, kBox);
    window->tanchang = popup->gameObject();
    window->txtMessageTanKuang = L::AddText("txtMessage", box->transform(), "Not enough coins!\nWatch a video for free coins?",
                                            L::Top, {0, -30}, {400, 100}, 24);
    window->btnFree = L::AddButton("btnFree", box->transform(), "FREE COINS", L::Bottom, {-100, 24}, {180, 52}, 22);
    window->btnCanel = L::AddButton("btnCanel", box->transform(), "CLOSE", L::Bottom, {100, 24}, {180, 52}, 22);
    window->btnCanel->isCancel(true);
    window->btnCanel->isDefault(true);   // one Return closes the window, as Escape does

    RectTransform* toast = L::CreateGroup("tusi", root->transform());
    window->tusi = toast->gameObject();
    window->txtMessageTuSi = L::AddText("txtToast", toast->transform(), "", L::Centre, {0, 0}, {400, 60}, 24);
    popup->gameObject()->SetActive(false);
    return window;
}
