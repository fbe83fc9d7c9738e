/*
 * Builds a full-screen loading cover and switches it on and off. The component sits on a holder
 * that stays active, while Show and Hide toggle only the overlay beneath it.
 */
#include "screens/LoadingView.h"

#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "screens/ScreenLayout.h"
#include "screens/anim/TimeZO.h"

namespace {
// Turns the loading spinner on real time: the game may be frozen while it shows.
class SpinnerTurn : public MonoBehaviour {
public:
    void Update() override {
        // One clockwise turn per second. The remainder keeps the sign of the angle, so a negative
        // result is shifted up by 360: from -350, a step of 0.1 s gives -386, then -26, shown as
        // 334.
        angle_ = std::fmod(angle_ - 360.0f * TimeZO::DeltaTime(), 360.0f);
        transform()->localEulerAngles({0, 0, angle_ < 0 ? angle_ + 360.0f : angle_});
    }

private:
    float angle_ = 0;
};
}  // namespace

// A later overlay replaces an earlier one here.
void LoadingView::Awake() { Instance = Ref<LoadingView>(this); }

void LoadingView::Show() {
    // Without a linked overlay, both Show and Hide do nothing.
    if (LoadingViewObj) LoadingViewObj->SetActive(true);
}

void LoadingView::Hide() {
    if (LoadingViewObj) LoadingViewObj->SetActive(false);
}

LoadingView* BuildLoadingView(Transform* canvas) {
    RectTransform* holder = ScreenLayout::CreateGroup("LoadingView", canvas);
    RectTransform* overlay = ScreenLayout::CreateGroup("LoadingViewObj", holder->transform());
    Image* cover = overlay->gameObject()->AddComponent<Image>();
    cover->color(Color(0.05f, 0.08f, 0.16f, 0.94f));
    Image* spinner = ScreenLayout::AddSprite("Spinner", overlay->transform(), "spinner", ScreenLayout::Centre,
                                             {0, 40}, {72, 72});
    spinner->gameObject()->AddComponent<SpinnerTurn>();
    UiKit::StyleLabel(ScreenLayout::AddText("txtLoading", overlay->transform(), "LOADING...", ScreenLayout::Centre,
                                            {0, -30}, {400, 60}, 32));
    // Hidden from the start, so it appears only once Show is called.
    overlay->gameObject()->SetActive(false);
    auto* view = holder->gameObject()->AddComponent<LoadingView>();
    view->LoadingViewObj = Ref<GameObject>(overlay->gameObject());
    return view;
}
