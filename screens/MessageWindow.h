#pragma once
// The shared not-enough-coins window of the garage scene: a popup saying the balance is
// short, with a button that watches a rewarded advertisement for free coins, and a
// toast-style message group that the popup hides. The garage screen calls Init once when
// it wakes; every spend that fails for lack of coins then opens the window with the
// calling screen, which is redrawn behind the window when the coins arrive.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "progress/IGetCoinsUpdate.h"
#include "progress/InterfaceRef.h"

class Button;
class Text;

class MessageWindow : public MonoBehaviour {
public:
    // The window of the scene, set by Init.
    static inline Ref<MessageWindow> Instance;

    InterfaceRef<IGetCoinsUpdate> iGetCoinsUpdate;   // the screen to redraw after free coins
    Ref<GameObject> tanchang;                        // scene data: the popup group
    Ref<Text> txtMessageTanKuang;                    // scene data: its wording
    Ref<Button> btnFree;                             // scene data
    Ref<Button> btnCanel;                            // scene data
    Ref<GameObject> tusi;                            // scene data: the toast group
    Ref<Text> txtMessageTuSi;                        // scene data

    // Sets Instance, hides the window and binds its two buttons.
    void Init();
    // Opens the popup for `iGetCoinsUpdate`; `action`, when given, runs at once.
    void ShowMessageTangKuang(std::function<void()> action, IGetCoinsUpdate* iGetCoinsUpdate);
    void Hide();

private:
    // The window stays open: the coins arrive behind it when the advertisement grants them.
    void OnBtnFreeClick();
};
