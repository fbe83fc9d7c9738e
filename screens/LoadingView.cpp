/*
 * Shows and hides the loading cover by switching a child object on and off, while the component
 * sits on a holder that stays active.
 */
#include "screens/LoadingView.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenLayout.h"

void LoadingView::Awake() { Instance = Ref<LoadingView>(this); }

void LoadingView::Show() {
    if (LoadingViewObj) LoadingViewObj->SetActive(true);
}

void LoadingView::Hide() {
    if (LoadingViewObj) LoadingViewObj->SetActive(false);
}

LoadingView* BuildLoadingView(Transform* canvas) {
    RectTransform* holder = ScreenLayout::CreateGroup("LoadingView", canvas);
    RectTransform* overlay = ScreenLayout::CreateGroup("LoadingViewObj", holder->transform());
    Image* cover = overlay->gameObject()->AddComponent<Image>();
    cover->color(Color(0.05f, 0.05f, 0.08f, 0.92f));
    ScreenLayout::AddText("txtLoading", overlay->transform(), "LOADING...", ScreenLayout::Centre, {0, 0}, {400, 60},
                          32);
    overlay->gameObject()->SetActive(false);
    // The component goes on the holder because the overlay is already inactive: there its Awake
    // would wait for the first Show, and Instance would stay unset until then.
    auto* view = holder->gameObject()->AddComponent<LoadingView>();
    view->LoadingViewObj = Ref<GameObject>(overlay->gameObject());
    return view;
}
