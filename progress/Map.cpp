/*
 * Joins a map's fixed sheet data to its saved lock state and advertisement count; each setter
 * changes the member and the stored value together.
 */
#include "progress/Map.h"

#include "progress/Prefs.h"

Map::Map(int32_t id_, const MapData& sheet)
    : id(id_), unLockType(sheet.unLockType), price(sheet.price), mapName(sheet.mapName) {
    locked = Prefs::GetBool(Key(STR_MAPLOCKED), true);
    adNum = Prefs::GetInt(Key(INT_AD_NUM), 0);
}

void Map::Locked(bool value) {
    locked = value;
    Prefs::SetBool(Key(STR_MAPLOCKED), value);
}

void Map::AdNum(int32_t value) {
    adNum = value;
    Prefs::SetInt(Key(INT_AD_NUM), value);
}

// An Ads map priced 5 with adNum 2 gives 3.
float Map::Price() const { return unLockType == ::UnLockType::Ads ? price - static_cast<float>(adNum) : price; }
