#include "progress/GameContext.h"

#include <string>

#include "bridge/Ads.h"
#include "bridge/GameManager.h"
#include "bridge/GameQb.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "progress/CarManager.h"
#include "progress/CarTemplateDefaults.h"
#include "progress/GameDataGet.h"
#include "progress/GameImpZo.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"
#include "progress/SetManager.h"
#include "run/controller/AchievementUnlock.h"
#include "run/controller/GameMgr.h"
#include "common/ResManager.h"
#include "common/SoundManager.h"
#include "sdk/core/SdkSettings.h"

GameContext::GameContext() = default;
GameContext::~GameContext() = default;

void GameContext::Awake() {
    if (gameContext) {
        // Switched off first, so nothing else on this copy of the object (the bridge, the
        // host receiver, its children) wakes and takes over from the first one.
        gameObject()->SetActive(false);
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    Screen::sleepTimeout(SleepTimeout::NeverSleep);
    gameContext = this;
    SetBridgeValues();

    FillCarTemplates();
    gameDataGet_ = std::make_unique<GameDataGet>();
    carManager_ = std::make_unique<CarManager>(static_cast<int32_t>(carTemplates.size()));
    playerManager_ = std::make_unique<PlayerManager>();
    setManager_ = std::make_unique<SetManager>();
    mapManager_ = std::make_unique<MapManager>();
    gameMgr_ = std::make_unique<GameMgr>();
    resManager_ = std::make_unique<ResManager>();
    gameImpZo_ = std::make_unique<GameImpZo>();
    GameInterface::SetInterface(gameImpZo_.get());

    StartSoundManager();
}

void GameContext::OnDestroy() {
    if (!gameImpZo_) return;   // a second context: it owns nothing
    if (GameInterface::gameInterface == gameImpZo_.get()) GameInterface::SetInterface(nullptr);
    OnRewardAdsCompleteAction = nullptr;
}

void GameContext::SetBridgeValues() {
    // The app's package id is the release package of the game's SDK settings.
    if (auto package = SdkSettings::Text("SDKConfigImp", "r_PackageName"); package && !package->empty())
        GameQb::packageName = *package;
    else
        Debug::LogError("GameContext: the settings give no package id (SDKConfigImp.r_PackageName); it stays '" +
                        GameQb::packageName + "'");
    GameManager::bShowQbAd = false;
    GameManager::bTestMode = false;
    // The run unlocks achievement tiers; the bridge reports them.
    AchievementUnlock::report = &GameManager::unlockAchievement;
}

void GameContext::FillCarTemplates() {
    if (!carTemplates.empty()) return;
    for (int32_t id = 0; id < CarTemplateDefaults::Count(); ++id) {
        std::string path = kCarTemplatePath + std::to_string(id);
        const Template* t = Resources::LoadTemplate(path);
        // An id without a template keeps its place: ids index this list.
        carTemplates.push_back(t ? *t : Template{path, nullptr});
    }
}

void GameContext::StartSoundManager() {
    SoundManager* sound = GetComponent<SoundManager>();
    if (!sound) sound = gameObject()->AddComponent<SoundManager>();
    sound->Init();
}

void GameContext::WatchVedio(AdGetType agt, std::function<void()> action, IGetCoinsUpdate* screen) {
    adGetType = agt;
    if (action) OnRewardAdsCompleteAction = std::move(action);
    if (agt == AdGetType::GetCoinInGrage && screen) getCoinsUpdate = screen;
    if (Ads* ads = Ads::ads.get())
        ads->ShowReward();
    else
        Debug::LogError("GameContext: no advertisement bridge in the scene; the reward request stays pending");
}
