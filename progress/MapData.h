#pragma once
// A map's name and how it unlocks, as the map sheet gives them.
#include <string>

#include "progress/UnLockType.h"

struct MapData {
    std::string mapName;
    UnLockType unLockType = UnLockType::Coin;
    float price = 0.0f;   // coins, or advertisements to watch for an Ads map
};
