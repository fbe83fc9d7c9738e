/*
 * Locks GameMgr's weak reference, so the returned pointer keeps the controller alive.
 */
#include "screens/CurrentRun.h"

#include "run/GameController.h"
#include "run/GameMgr.h"

std::shared_ptr<GameController> CurrentRun::Controller() {
    return GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
}
