/*
 * Counts the requests to show the promotion and, while the limit allows, shows a randomly chosen
 * pair of pictures.
 */
#include "screens/menu/PopularizeViewPresenter.h"

#include "platform/math/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/controller/GameMgr.h"
#include "screens/UiSound.h"

void PopularizeViewPresenter::Awake() {
    PanelBase::Awake();
    RegisterBtn(btnClose.get(), [this] {
        UiSound::Play("ButtonClick");
        HidePanel();
    });
    RegisterBtn(btnGame3.get(), [this] { OpenDownLoad(); });
}

void PopularizeViewPresenter::ShowPanel() {
    if (!GameMgr::Instance) return;   // no game context: no count to keep
    // Counted even when nothing is shown. With a limit of 3, counts 1 to 3 pass and the fourth
    // returns.
    GameMgr::Instance->tgcount += 1;
    if (GameMgr::Instance->tgcount > kShowsPerRun || icons.empty()) return;
    index = Random::Range(0, static_cast<int32_t>(icons.size()));
    const size_t i = static_cast<size_t>(index);
    if (TGIcon) TGIcon->sprite(icons[i]);
    // If there are fewer posters than icons, the poster keeps its former picture.
    if (TGXc && i < xcs.size()) TGXc->sprite(xcs[i]);
    PanelBehaviour::ShowPanel();
}

void PopularizeViewPresenter::OpenDownLoad() { UiSound::Play("ButtonClick"); }
