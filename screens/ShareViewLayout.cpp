/*
 * Builds the question asked before leaving the game: a titled window with yes, no and close
 * buttons, each handed to the presenter. References are set between BeginPanel and EndPanel.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/MenuLayout.h"
#include "screens/MenuStyle.h"
#include "screens/ScreenLayout.h"
#include "screens/ShareViewPresenter.h"

ShareViewPresenter* BuildShareView(Transform* canvas) {
    namespace M = MenuLayout;
    using L = ScreenLayout;
    Transform* root = nullptr;
    auto* p = M::BeginPanel<ShareViewPresenter>("ShareViewPresenter", canvas, root);

    Text* title = nullptr;
    // Window also hands back its title label through the last argument, so the presenter can
    // reword it later.
    Image* window = M::Window("imgShare", root, {400, 230}, ShareViewPresenter::kQuitTitle, &title);
    p->txtTitle = Ref<Text>(title);
    Transform* w = window->transform();
    L::AddText("txtQuestion", w, "Leave the road for now?", L::Centre, {0, 12}, {360, 40}, MenuStyle::kBodySize + 2,
               TextAnchor::MiddleCenter, MenuStyle::kText);
    p->btnYes = Ref<Button>(M::AddButton("btnYes", w, "YES", L::Bottom, {-90, 22}, {150, 50}, true));
    p->btnNo = Ref<Button>(M::AddButton("btnNo", w, "NO", L::Bottom, {90, 22}, {150, 50}));
    p->btnClose = Ref<Button>(M::AddButton("btnClose", w, "X", L::TopRight, {-10, -10}, {40, 40}));
    // Escape goes to the close button and Return to NO, so neither key lands on YES.
    p->btnClose->isCancel(true);
    p->btnNo->isDefault(true);   // the question opens on staying: one Return answers it so
    M::EndPanel(root);
    return p;
}
