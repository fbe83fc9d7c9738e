/*
 * Publishes the newest GameMgr through Instance and restarts a run by reloading the active scene
 * at normal time scale.
 */
#include "run/controller/GameMgr.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "run/controller/GameController.h"

GameMgr* GameMgr::Instance = nullptr;

GameMgr::GameMgr() { Instance = this; }

GameMgr::~GameMgr() {
    if (Instance == this) Instance = nullptr;
}

void GameMgr::RestartGame() {
    Time::timeScale(1.0f);
    SceneManager::LoadScene(SceneManager::activeSceneName());
}
