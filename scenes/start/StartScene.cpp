#include "scenes/start/StartScene.h"

#include <utility>

#include "bridge/Ads.h"
#include "bridge/AndroidRecMsg.h"
#include "bridge/QbAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "progress/GameContext.h"
#include "progress/MapManager.h"
#include "run/controller/GameMgr.h"
#include "scenes/run/RunScenes.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/MenuScene.h"
#include "scenes/traffic/TrafficTemplates.h"
#include "screens/SaveNotice.h"

namespace {
std::string& NextScene() {
    static std::string scene;
    return scene;
}

// Goes straight on to the scene asked for once the context has woken. A separate object:
// entering "Start" again switches the new context's object off, and the way on must still
// run.
class ContinueOn : public Behaviour {
public:
    void Start() override {
        std::string next = std::exchange(NextScene(), std::string());
        if (next.empty()) next = kGarageScene;
        for (int i = 0; i < RunScenes::kMapCount; ++i) {
            // A launch that names a run scene is a developer's or a demo's: it plays that
            // map whatever its lock (nothing is opened or stored).
            if (next != RunScenes::Name(i) || !MapManager::Instance) continue;
            MapManager::Instance->currentMap = &MapManager::Instance->mapList[static_cast<size_t>(i)];
        }
        SceneManager::LoadScene(next);
    }
};

void Build() {
    GameObject* go = GameObject::Create("GameContext");
    auto* context = go->AddComponent<GameContext>();
    // The car templates are found by path ("Cars/Car" + id); the traffic comes from here.
    context->ais = TrafficTemplates::Build();
    go->AddComponent<Ads>();
    go->AddComponent<AndroidRecMsg>();
    SaveNotice::Ensure();   // tells the player, over every scene, when progress cannot be saved
    // The legacy promotion feed draws over this scene, and asks for its games here.
    QbAds* feed = GameObject::Create("QbAds")->AddComponent<QbAds>();
    feed->gameImg = QbAds::LoadPicture(QbAds::kPlaceholderPicture);
    feed->gameClose = QbAds::LoadPicture(QbAds::kClosePicture);
    // A launch that names its scene (a run, the headless runner) passes the menu by; a
    // plain one stops at it.
    if (NextScene().empty())
        MenuScene::Build();
    else
        GameObject::Create("StartLoader")->AddComponent<ContinueOn>();
}
}  // namespace

namespace StartScene {
void Register() { SceneManager::RegisterScene(kStartScene, Build); }

void ContinueTo(std::string scene) { NextScene() = std::move(scene); }
}  // namespace StartScene
