#include "scenes/start/StartScene.h"

#include "bridge/Ads.h"
#include "bridge/AndroidRecMsg.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "progress/GameContext.h"
#include "run/GameMgr.h"
#include "scenes/start/GarageScene.h"
#include "scenes/traffic/TrafficTemplates.h"

namespace {
// Leaves for the garage once the context has woken. A separate object: entering "Start"
// again switches the new context's object off, and the way on must still run.
class EnterGarage : public Behaviour {
public:
    void Start() override { SceneManager::LoadScene(kGarageScene); }
};

void Build() {
    GameObject* go = GameObject::Create("GameContext");
    auto* context = go->AddComponent<GameContext>();
    // The car templates are found by path ("Cars/Car" + id); the traffic comes from here.
    context->ais = TrafficTemplates::Build();
    go->AddComponent<Ads>();
    go->AddComponent<AndroidRecMsg>();
    GameObject::Create("StartLoader")->AddComponent<EnterGarage>();
}
}  // namespace

namespace StartScene {
void Register() { SceneManager::RegisterScene(kStartScene, Build); }
}  // namespace StartScene
