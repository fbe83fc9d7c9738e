/*
 * Builds the maps from sheet lookups and their stored state, then opens those that need no
 * unlocking and selects the first.
 */
#include "progress/MapManager.h"

#include "platform/core/Debug.h"
#include "progress/GameDataGet.h"

MapManager* MapManager::Instance = nullptr;

MapManager::MapManager() {
    Instance = this;
    GameDataGet* data = GameDataGet::Instance;
    if (!data) Debug::LogError("MapManager: created before GameDataGet; the maps have no sheet data");
    mapList.reserve(kMapCount);   // currentMap points into the list
    for (int32_t i = 0; i < kMapCount; ++i)
        mapList.emplace_back(i, data ? data->GetMapInfoCoinOrDiaAndPrice(i) : MapData{});
    // Locked(false) also writes the store, so a map opened here stays open on later launches even
    // if its sheet kind changes.
    for (Map& map : mapList)
        if (map.Id() == 0 || map.Id() == 3 || static_cast<int32_t>(map.UnLockType()) == kOpenFromStartKind)
            map.Locked(false);
    currentMap = &mapList.front();
}

MapManager::~MapManager() {
    if (Instance == this) Instance = nullptr;
}
