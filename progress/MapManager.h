#pragma once
// The four maps in id order and the map of the next run (not stored: every launch starts
// on map 0). Maps 0 and 3, and any map the sheet marks with unlock kind 2, are open.
#include <cstdint>
#include <vector>

#include "progress/Map.h"

class MapManager {
public:
    static constexpr int32_t kMapCount = 4;
    static constexpr int32_t kOpenFromStartKind = 2;

    static MapManager* Instance;

    // After GameDataGet, whose map sheet gives each map's name and lock.
    MapManager();
    ~MapManager();
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    std::vector<Map> mapList;
    Map* currentMap = nullptr;
};
