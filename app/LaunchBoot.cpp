/*
 * Hands a launch's set-up to three modules in turn, keeping no state.
 */
#include "app/LaunchBoot.h"

#include "platform/android/DesktopHost.h"
#include "platform/android/HostMessages.h"
#include "scenes/start/GameScenes.h"

void LaunchBoot::Install() {
    DesktopHost::Install();
    HostMessages::Install();
    RegisterGameScenes();
}
