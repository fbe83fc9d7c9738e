/*
 * Builds the promotion panel and binds its pictures and widgets to the presenter before EndPanel
 * lets it wake and register its buttons. Both picture lists come from PromotionArt in the same
 * order, so one index picks a matching pair.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/menu/MenuLayout.h"
#include "screens/menu/PopularizeViewPresenter.h"
#include "screens/menu/PromotionArt.h"
#include "screens/ScreenLayout.h"

PopularizeViewPresenter* BuildPopularizeView(Transform* canvas) {
    namespace M = MenuLayout;
    using L = ScreenLayout;
    Transform* root = nullptr;
    auto* p = M::BeginPanel<PopularizeViewPresenter>("PopularizeViewPresenter", canvas, root);
    p->icons = PromotionArt::Icons();
    p->xcs = PromotionArt::Posters();

    Image* window = M::Window("imgPopularize", root, {480, 400}, "TRY THIS ONE");
    Transform* w = window->transform();
    Image* poster = L::AddImage("TGXc", w, L::Top, {0, -68}, {400, 200});
    poster->raycastTarget(false);
    p->TGXc = Ref<Image>(poster);
    // The poster ends 68 + 200 = 268 below the window's top and the icon starts at 400 - 26 - 72 =
    // 302.
    Image* icon = L::AddImage("TGIcon", w, L::BottomLeft, {40, 26}, {72, 72});
    icon->raycastTarget(false);
    p->TGIcon = Ref<Image>(icon);
    p->btnGame3 = Ref<Button>(M::AddButton("btnGame3", w, "GET IT", L::Bottom, {44, 30}, {220, 62}, UiKit::Style::Amber,
                                           "icon_play", 24));
    p->btnClose = Ref<Button>(M::AddClose(w));
    M::EndPanel(root);
    return p;
}
