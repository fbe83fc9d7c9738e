/*
 * Assembles the main menu: camera, animation helper, event system, one canvas, and on it the menu
 * with its sign-in, settings, share and promotion panels. The panels are built first and joined
 * afterwards by callbacks, since each callback needs pointers to panels that must already exist.
 * Clicks on the menu lead to the sign-in or settings panel. The menu's opening sets up the sign-in
 * panel and then shows the promotion, at once or after a pending consent question.
 */
#include "scenes/start/MenuScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/menu/MenuStyle.h"
#include "screens/menu/MenuViewPresenter.h"
#include "screens/menu/PopularizeViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/SetViewPresenter.h"
#include "screens/menu/ShareViewPresenter.h"
#include "screens/menu/Sign.h"
#include "screens/menu/SignLayout.h"
#include "screens/menu/SignRewards.h"
#include "screens/UiSound.h"
#include "screens/anim/UIAnimation.h"
#include "sdk/consent/ConsentQuestion.h"

namespace {
// The promotion panel opens with the menu, but never over a consent question (a first
// launch asks one at once): it waits for the answer, and its count of shows with it.
Routine ShowPromotion(Ref<PopularizeViewPresenter> promotion) {
    auto answered = WaitUntil([] { return !ConsentQuestion::IsOpen(); });
    co_await answered;
    // Tested after the wait, because the panel may have gone while the question stood open.
    if (promotion) promotion->ShowPanel();
}
}  // namespace

namespace MenuScene {
void Build() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags(CameraClearFlags::SolidColor);
    camera->backgroundColor(ScreenLayout::kInk);
    GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
    EventSystem::Install();

    Canvas* canvas = ScreenLayout::CreateCanvas("MenuCanvas");
    Transform* c = canvas->transform();
    // Created before the panels, so it comes first among the canvas's children and they lie over
    // it.
    Image* backdrop = DefaultControls::CreateImage("imgBackdrop", c, {100, 100});
    DefaultControls::Stretch(backdrop->rectTransform());
    backdrop->sprite(MenuStyle::Backdrop());
    backdrop->raycastTarget(false);

    MenuViewPresenter* menu = BuildMenuView(c);
    Sign* sign = BuildSign(c, kSignRewards);
    // The sign-in panel only reports the day; the menu's presenter grants what belongs to it.
    sign->onSigned = [](int32_t day) { MenuViewPresenter::GrantSignIn(day); };
    menu->sign = Ref<Sign>(sign);
    SetViewPresenter* settings = BuildSetView(c);
    BuildShareView(c);
    PopularizeViewPresenter* promotion = BuildPopularizeView(c);

    // The two buttons are looked up by object name, so renaming one where the menu is built leaves
    // it without its handler here, with no error.
    Transform* root = menu->UIRoot->transform();
    if (Transform* daily = root->Find("btnDaily"))
        daily->gameObject()->GetComponent<Button>()->onClick.AddListener([sign = Ref<Sign>(sign)] {
            UiSound::Play("ButtonClick");
            if (sign) sign->ShowSign();
        });
    if (Transform* set = root->Find("btnSet"))
        set->gameObject()->GetComponent<Button>()->onClick.AddListener([settings = Ref<SetViewPresenter>(settings)] {
            UiSound::Play("ButtonClick");
            if (settings) settings->ShowSeting();
        });
    menu->onOpened = [menu = Ref<MenuViewPresenter>(menu), sign = Ref<Sign>(sign),
                      promotion = Ref<PopularizeViewPresenter>(promotion)] {
        // Comes before the promotion checks, so the sign-in panel is set up even when there is no
        // promotion to show.
        if (sign) sign->Init();
        if (!promotion) return;
        // With no question open the panel shows within this call; otherwise the wait runs as a
        // coroutine on the menu.
        if (!ConsentQuestion::IsOpen())
            promotion->ShowPanel();
        else if (menu)
            menu->StartCoroutine(ShowPromotion(promotion));
    };
}
}  // namespace MenuScene
