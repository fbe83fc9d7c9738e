/*
 * Builds the small quit window and hands its title and three buttons to a ShareViewPresenter. The
 * question text is fixed here, while the title is kept by the presenter because it changes with
 * the way the panel is opened.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/menu/MenuLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/ShareViewPresenter.h"

ShareViewPresenter* BuildShareView(Transform* canvas) {
    namespace M = MenuLayout;
    using L = ScreenLayout;
    using Style = UiKit::Style;
    Transform* root = nullptr;
    auto* p = M::BeginPanel<ShareViewPresenter>("ShareViewPresenter", canvas, root);

    Text* title = nullptr;
    // The last argument hands back the title's Text, which the presenter needs to switch between
    // its two titles.
    Image* window = M::Window("imgShare", root, {420, 250}, ShareViewPresenter::kQuitTitle, &title);
    p->txtTitle = Ref<Text>(title);
    Transform* w = window->transform();
    L::AddText("txtQuestion", w, "Leave the road for now?", L::Centre, {0, 14}, {360, 40}, M::kBodySize + 2,
               TextAnchor::MiddleCenter, L::kInk);
    // YES and NO stand 188 apart and are 164 wide, which leaves a gap of 24 between them.
    p->btnYes = Ref<Button>(M::AddButton("btnYes", w, "YES", L::Bottom, {-94, 24}, {164, 58}, Style::Stop, "icon_close"));
    p->btnNo = Ref<Button>(M::AddButton("btnNo", w, "NO", L::Bottom, {94, 24}, {164, 58}, Style::Go, "icon_play"));
    p->btnClose = Ref<Button>(M::AddClose(w));
    p->btnNo->isDefault(true);   // the question opens on staying: one Return answers it so
    M::EndPanel(root);
    return p;
}
