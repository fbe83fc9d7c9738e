#pragma once
// One map of the catalogue: its sheet data, its lock state (stored under "STR_MAPLOCKED"
// and "AD_NUM" followed by the map id) and the mode chosen for the next run on it.
#include <cstdint>
#include <string>

#include "progress/MapData.h"
#include "progress/ModeType.h"
#include "progress/UnLockType.h"

class Map {
public:
    static constexpr const char* STR_MAPLOCKED = "STR_MAPLOCKED";
    static constexpr const char* INT_AD_NUM = "AD_NUM";

    Map(int32_t id, const MapData& sheet);

    // Chosen on the map page; not stored, so every launch starts with One.
    ::ModeType type = ::ModeType::One;

    int32_t Id() const { return id; }
    const std::string& MapName() const { return mapName; }
    ::UnLockType UnLockType() const { return unLockType; }
    bool Locked() const { return locked; }
    void Locked(bool value);
    int32_t AdNum() const { return adNum; }
    void AdNum(int32_t value);
    // Advertisements still to watch for an Ads map, else the sheet price.
    float Price() const;

private:
    std::string Key(const char* base) const { return base + std::to_string(id); }

    int32_t id;
    ::UnLockType unLockType;
    float price;
    bool locked = true;
    int32_t adNum = 0;
    std::string mapName;
};
