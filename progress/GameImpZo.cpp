/*
 * Pays out a watched advertisement: the kind pending in the game context picks the grant, then
 * that slot is emptied, a waiting screen redraws and the pending callback runs. Coins are added
 * before the redraw, so the screen can show the new balance.
 */
#include "progress/GameImpZo.h"

#include <functional>
#include <utility>

#include "platform/core/Debug.h"
#include "progress/GameContext.h"
#include "progress/PlayerManager.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"

namespace {
void ContinueRun() {
    // The locked pointer keeps the run alive until GetLife returns.
    std::shared_ptr<GameController> run = GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
    if (!run) {
        Debug::LogWarning("GameImpZo: a continue was granted but there is no run to continue");
        return;
    }
    run->GetLife();
}
}  // namespace

void GameImpZo::Reward(const std::string&) {
    GameContext* context = GameContext::gameContext.get();
    if (!context) {
        Debug::LogError("GameImpZo: a reward arrived without a game context; nothing granted");
        return;
    }
    switch (context->adGetType) {
        case AdGetType::GetLifeInGame: ContinueRun(); break;
        case AdGetType::GetCoinInGrage:
            if (PlayerManager::Instance) PlayerManager::Instance->AddCoins(kFreeCoins);
            break;
        // GetCar and GetMap add nothing here; their effect is left to the callback below.
        default: break;
    }
    // Cleared before the callback, which may call WatchVedio and set a new kind.
    context->adGetType = AdGetType::None;
    // Both are taken out of their slots before they run, so a screen or callback that
    // asks for the next reward at once keeps its new request.
    if (IGetCoinsUpdate* screen = context->getCoinsUpdate.get()) {
        context->getCoinsUpdate.reset();
        screen->UpdateCoins(true);
    } else {
        context->getCoinsUpdate.reset();
    }
    if (std::function<void()> action = std::exchange(GameContext::OnRewardAdsCompleteAction, nullptr)) action();
}
