/*
 * Registers the car templates, then the start, garage and run scenes, by calling each module's own
 * Register.
 */
#include "scenes/start/GameScenes.h"

#include "scenes/cars/CarTemplates.h"
#include "scenes/run/RunScenes.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/StartScene.h"

void RegisterGameScenes() {
    CarTemplates::Register();
    StartScene::Register();
    GarageScene::Register();
    RunScenes::Register();
}
