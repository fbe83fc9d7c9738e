/*
 * Locks GameMgr's weak link, so the controller lives while the caller holds the result.
 */
#include "screens/run/CurrentRun.h"

#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"

std::shared_ptr<GameController> CurrentRun::Controller() {
    return GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
}
