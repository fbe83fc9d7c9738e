/*
 * Builds the promotion popup: a titled window with a poster, an icon, an accept button and a close
 * button, all handed to the presenter. The two images get no sprite here; the presenter receives
 * the icon and poster sets instead.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/MenuLayout.h"
#include "screens/MenuStyle.h"
#include "screens/PopularizeViewPresenter.h"
#include "screens/PromotionArt.h"
#include "screens/ScreenLayout.h"

PopularizeViewPresenter* BuildPopularizeView(Transform* canvas) {
    namespace M = MenuLayout;
    using L = ScreenLayout;
    // BeginPanel fills this in, and the same root must go to EndPanel once every reference is set.
    Transform* root = nullptr;
    auto* p = M::BeginPanel<PopularizeViewPresenter>("PopularizeViewPresenter", canvas, root);
    p->icons = PromotionArt::Icons();
    p->xcs = PromotionArt::Posters();

    Image* window = M::Window("imgPopularize", root, {470, 380}, "TRY THIS ONE");
    Transform* w = window->transform();
    Image* poster = L::AddImage("TGXc", w, L::Top, {0, -66}, {400, 200});
    poster->raycastTarget(false);
    p->TGXc = Ref<Image>(poster);
    Image* icon = L::AddImage("TGIcon", w, L::BottomLeft, {34, 26}, {72, 72});
    icon->raycastTarget(false);
    p->TGIcon = Ref<Image>(icon);
    p->btnGame3 = Ref<Button>(M::AddButton("btnGame3", w, "GET IT", L::Bottom, {40, 36}, {200, 52}, true));
    p->btnClose = Ref<Button>(M::AddButton("btnClose", w, "X", L::TopRight, {-10, -10}, {40, 40}));
    // Makes Escape act as a click on the close button.
    p->btnClose->isCancel(true);
    M::EndPanel(root);
    return p;
}
