/*
 * Turns a traffic car's exit into one OverTake call on the current run, passing true when the
 * car's x is larger than the trigger's; other objects are ignored.
 */
#include "run/triggers/TriggerScore.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "run/traffic/CarAI.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"

void TriggerScore::OnTriggerExit(Collider* other) {
    if (!other || !other->gameObject()->CompareTag(CarAI::kTag)) return;
    GameMgr* mgr = GameMgr::Instance;
    if (!mgr || mgr->over) return;
    std::shared_ptr<::GameController> gc = mgr->GameController.lock();
    if (!gc) return;
    gc->OverTake(other->transform()->position().x > transform()->position().x);
}
