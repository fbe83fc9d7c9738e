/*
 * Builds a run when its scene starts, then keeps it moving. Start places the player's car, points
 * traffic at it, fills the traffic pool and creates the controller that FixedUpdate steps and
 * LateUpdate asks to move the camera. Without a car, Start returns early and controller_ stays
 * null, so both of those methods do nothing.
 */
#include "run/controller/GamePlay.h"

#include "platform/core/Debug.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "progress/CarManager.h"
#include "progress/GameContext.h"
#include "progress/PlayerManager.h"
#include "progress/SetManager.h"
#include "progress/TruncateToInt.h"
#include "run/input/DrivingInputLink.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "run/controller/RunScreenLinks.h"
#include "common/SoundManager.h"
#include "run/traffic/TrafficLink.h"
#include "run/traffic/TrafficSceneLink.h"

void GamePlay::Awake() {
    Instance = this;
    // OnDestroy leaves this hook in place, so it tests self before reading the flag.
    TrafficSceneLink::openAiCarLight = [self = Ref<GamePlay>(this)] { return self && self->openAiCarLight; };
}

void GamePlay::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

LineCarControl* GamePlay::CreatePlayerCar() {
    GameContext* context = GameContext::gameContext;
    const Car* current = CarManager::Instance ? CarManager::Instance->currentCar : nullptr;
    // The car id doubles as the index into carTemplates: with 8 templates, ids 0 to 7 pass and 8
    // is refused.
    if (!context || !current || current->id < 0 ||
        current->id >= static_cast<int32_t>(context->carTemplates.size())) {
        Debug::LogError("GamePlay: no car template for the current car; the run cannot start");
        return nullptr;
    }
    const Template& t = context->carTemplates[static_cast<size_t>(current->id)];
    GameObject* car = Instantiate(t, transform()->position(), transform()->rotation());
    LineCarControl* control = car ? car->GetComponent<LineCarControl>() : nullptr;
    if (!control) Debug::LogError("GamePlay: the car template '" + t.name + "' has no LineCarControl");
    return control;
}

void GamePlay::Start() {
    Time::timeScale(1.0f);
    const Vector3 p = transform()->position();
    // An anchor at (2, 1, 50) gives (2, 8, 8.05): z is the distance alone, without the anchor's
    // own z.
    follow = Vector3(p.x, p.y + kChaseHeight, kChaseDistance);
    GameMgr* mgr = GameMgr::Instance;
    if (mgr) mgr->over = false;

    LineCarControl* car = CreatePlayerCar();
    if (!car) return;
    TrafficLink::SetPlayer(spawnParent, car->gameObject());

    controller_ = std::make_shared<::GameController>();
    if (mgr) mgr->GameController = controller_;
    controller_->lineCarControl = car;
    controller_->spawnParent = spawnParent;

    if (SetManager::Instance && car->lineCarAudio && car->lineCarAudio->source)
        SetManager::Instance->audioList.push_back(car->lineCarAudio->source);
    if (SoundManager* s = SoundManager::Instance) s->StopBGM();

    if (GameContext* context = GameContext::gameContext)
        TrafficLink::InitPool(context->ais, mgr ? mgr->aiNum : 12);

    controller_->InitPlayer();

    if (PlayerManager* pm = PlayerManager::Instance) {
        // The count is read before it is raised, so the reminder belongs to the run that begins
        // with a count of exactly 1.
        if (pm->PlayGameNum() == 1 && PauseLink::current) PauseLink::current->CreateReminder();
        pm->PlayGameNum(SaturatingAdd(pm->PlayGameNum(), 1));
    }
    // InputSystem switches itself off in Awake; the early return for a missing car leaves it that
    // way.
    if (DrivingInputLink* input = DrivingInputLink::Current()) input->enabled(true);
}

void GamePlay::FixedUpdate() {
    if (controller_) controller_->GameUpdate();
}

void GamePlay::LateUpdate() {
    if (controller_) controller_->ChangeCameraPosition();
}
