/*
 * Runs the main menu. Awake wires the buttons, the back action and the canvas scaling; Start then
 * shows the panel, resets the time scale and lets the scene do its own opening work. Update keeps
 * the scaling, the coin text and the sign-in mark in step with their sources, touching the widgets
 * only on a change. Play swaps the menu for the overlay and loads the garage in a coroutine.
 */
#include "screens/menu/MenuViewPresenter.h"

#include "bridge/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Text.h"
#include "progress/PlayerManager.h"
#include "screens/CanvasMatch.h"
#include "screens/menu/ShareViewPresenter.h"
#include "screens/menu/Sign.h"
#include "screens/menu/SignRewards.h"
#include "screens/UiSound.h"

namespace {
// Looked up at each use instead of being kept, so it may be built after the menu; null while there
// is none, which the callers test.
ShareViewPresenter* Share() { return PanelBase<ShareViewPresenter>::Instance.get(); }
}  // namespace

void MenuViewPresenter::Awake() {
    PanelBase::Awake();
    RegisterBtn(btnMore.get(), [this] { OnBtnMoreClick(); });
    RegisterBtn(btnPlay.get(), [this] { OnBtnPlayClick(); });
    RegisterBtn(btnExit.get(), [this] { OnBtnExitClick(); });
    // The back key on the menu itself (nothing open over it) asks whether to quit.
    if (UIRoot) UIRoot->AddComponent<BackAction>()->onBack = [] {
        if (ShareViewPresenter* share = Share()) share->ShowPanel();
    };
    CanvasMatch::ApplyToParentOf(transform());
    screenW_ = Screen::width();
    screenH_ = Screen::height();
}

void MenuViewPresenter::Start() {
    GameManager::GameStart();
    ShowPanel();
    Time::timeScale(1);
    // Last, so the scene's work starts with the menu already shown.
    if (onOpened) onOpened();
}

void MenuViewPresenter::Update() {
    // A resized window is measured again by the same rule, so the layout keeps fitting.
    if (Screen::width() != screenW_ || Screen::height() != screenH_) {
        screenW_ = Screen::width();
        screenH_ = Screen::height();
        CanvasMatch::ApplyToParentOf(transform());
    }
    const int32_t coins = PlayerManager::Instance ? PlayerManager::Instance->Coins() : 0;
    // shownCoins_ starts at -1, so even a balance of 0 is written the first time. Without a
    // PlayerManager the balance counts as 0.
    if (txtCoins && coins != shownCoins_) {
        shownCoins_ = coins;
        txtCoins->text(std::to_string(coins));
    }
    if (signBadge && sign) {
        const bool open = sign->canSign;
        if (signBadge->activeSelf() != open) signBadge->SetActive(open);
    }
}

void MenuViewPresenter::ShowPanel() { PanelBehaviour::ShowPanel(); }

void MenuViewPresenter::OnBtnPlayClick() {
    UiSound::Play("ButtonClick");
    if (go) go->SetActive(true);
    if (UIRoot) UIRoot->SetActive(false);
    // The coroutine belongs to this component, which sits above UIRoot, so hiding the root does
    // not deactivate its owner.
    StartCoroutine(AsyncLoading());
}

Routine MenuViewPresenter::AsyncLoading() {
    operation = SceneManager::LoadSceneAsync(kGarageScene);
    if (!operation) co_return;
    operation->allowSceneActivation(true);
    auto wait = WaitForSeconds(kLoadingSeconds);
    co_await wait;
    auto loaded = WaitFor(operation);
    co_await loaded;
}

void MenuViewPresenter::OnBtnMoreClick() {
    // The callback captures nothing and finds the panel when it runs, so it does not depend on
    // this menu still existing.
    GameManager::MoreGame([] {
        if (ShareViewPresenter* share = Share()) share->ShowPanelAndMore();
    });
}

void MenuViewPresenter::OnBtnExitClick() {
    UiSound::Play("ButtonClick");
    GameManager::ExitGame([] {
        if (ShareViewPresenter* share = Share()) share->ShowPanel();
    });
}

void MenuViewPresenter::OnBtnRankClick() { UiSound::Play("ButtonClick"); }
void MenuViewPresenter::OnBtnLevelClick() { UiSound::Play("ButtonClick"); }

void MenuViewPresenter::GrantSignIn(int32_t day) {
    // Days count from 1: day 1 pays entry 0 of the table. A day outside the table, or a missing
    // PlayerManager, pays nothing and plays no sound.
    if (day < 1 || day > static_cast<int32_t>(kSignRewards.size()) || !PlayerManager::Instance) return;
    PlayerManager::Instance->AddCoins(kSignRewards[static_cast<size_t>(day - 1)]);
    UiSound::Play("FreeCoins");
}
