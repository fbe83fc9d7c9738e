#pragma once
// The one object that lives through every scene change. Its creation builds the game's
// data singletons and starts the sound service; it then carries the single pending
// rewarded-advertisement request (what it grants, the screen to redraw, the callback)
// until the reward arrives. Entering the first scene again makes a second context, which
// removes its own object and leaves the first and every singleton as they are.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "progress/AdGetType.h"
#include "progress/IGetCoinsUpdate.h"
#include "progress/InterfaceRef.h"

class CarManager;
class GameDataGet;
class GameImpZo;
class GameMgr;
class MapManager;
class PlayerManager;
class ResManager;
class SetManager;

class GameContext : public Behaviour {
public:
    // Where the car templates are registered when the scene gives none: one per car id,
    // "Cars/Car" followed by the id, as many as CarTemplateDefaults has cars.
    static constexpr const char* kCarTemplatePath = "Cars/Car";

    static inline Ref<GameContext> gameContext;
    // Runs once when the pending rewarded advertisement grants its reward.
    static inline std::function<void()> OnRewardAdsCompleteAction;

    AdGetType adGetType = AdGetType::None;
    // Scene data, set by the scene's author before the object wakes: the car templates
    // (one per car id; their count is the number of cars) and the traffic templates.
    std::vector<Template> carTemplates;
    std::vector<Template> ais;
    // The screen to redraw after a coins reward; reads null once that screen is gone.
    InterfaceRef<IGetCoinsUpdate> getCoinsUpdate;

    // Asks for a rewarded advertisement granting `agt`. A given `action` replaces the
    // pending callback; `getCoinsUpdate` is kept only for a coins reward.
    void WatchVedio(AdGetType agt, std::function<void()> action = {}, IGetCoinsUpdate* getCoinsUpdate = nullptr);

    GameContext();
    ~GameContext() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillCarTemplates();
    void SetBridgeValues();
    void StartSoundManager();

    // In creation order, so they go in the reverse order.
    std::unique_ptr<GameDataGet> gameDataGet_;
    std::unique_ptr<CarManager> carManager_;
    std::unique_ptr<PlayerManager> playerManager_;
    std::unique_ptr<SetManager> setManager_;
    std::unique_ptr<MapManager> mapManager_;
    std::unique_ptr<GameMgr> gameMgr_;
    std::unique_ptr<ResManager> resManager_;
    std::unique_ptr<GameImpZo> gameImpZo_;
};
