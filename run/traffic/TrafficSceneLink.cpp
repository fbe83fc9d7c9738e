/*
 * Looks the mode up afresh on each call, so a change of map shows at once.
 */
#include "run/traffic/TrafficSceneLink.h"

#include "progress/MapManager.h"

::ModeType TrafficSceneLink::CurrentMode() {
    const MapManager* maps = MapManager::Instance;
    return maps && maps->currentMap ? maps->currentMap->type : ::ModeType::One;
}
