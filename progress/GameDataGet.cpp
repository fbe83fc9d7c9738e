/*
 * Loads the car and map sheets and answers lookups by id from them. The constructor tries both
 * sheets; later lookups call the Init functions again, which return at once after that first
 * attempt, whether or not it succeeded. Car lookups gather the rows of one carid and use their
 * order as levels, while map lookups index the rows directly. Missing data gives default values,
 * and the sets of reported ids keep repeated lookups from filling the log.
 */
#include "progress/GameDataGet.h"

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "progress/TruncateToInt.h"

GameDataGet* GameDataGet::Instance = nullptr;

namespace {
void RegisterSheetLoaders() {
    // A function-local static is initialised on the first call only, so both Init functions can
    // call this and the loaders are still registered once, before whichever sheet loads first.
    static const bool registered = [] {
        CarInfoConfigSheetSerializableSet::RegisterLoader();
        MapInfoConfigSheetSerializableSet::RegisterLoader();
        return true;
    }();
    (void)registered;
}
}  // namespace

GameDataGet::GameDataGet(std::string sheetFolder) : sheetFolder_(std::move(sheetFolder)) {
    Instance = this;
    InitCarInfo();
    InitMapInfo();
}

GameDataGet::~GameDataGet() {
    // Destroying an older object after a newer one was built must leave the newer one registered.
    if (Instance == this) Instance = nullptr;
}

std::string GameDataGet::SheetPath(const char* sheet) const {
    // The separator is added only when there is a folder: "Data" gives "Data/" plus the sheet
    // name, no folder gives the bare name.
    return sheetFolder_.empty() ? std::string(sheet) : sheetFolder_ + "/" + sheet;
}

void GameDataGet::InitCarInfo() {
    // A sheet that failed once fails again: one attempt and one error line are enough.
    if (carInfoSet || carSheetTried_) return;
    carSheetTried_ = true;
    RegisterSheetLoaders();
    carInfoSet = Resources::Load<CarInfoConfigSheetSerializableSet>(SheetPath(CarSheetName));
    if (!carInfoSet) {
        Debug::LogError("GameDataGet: the car sheet " + SheetPath(CarSheetName) + " is missing or not a " +
                        CarSheetName + "; no car can be offered");
    }
}

void GameDataGet::InitMapInfo() {
    // A sheet that failed once fails again: one attempt and one error line are enough.
    if (mapInfoSet || mapSheetTried_) return;
    mapSheetTried_ = true;
    RegisterSheetLoaders();
    mapInfoSet = Resources::Load<MapInfoConfigSheetSerializableSet>(SheetPath(MapSheetName));
    if (!mapInfoSet) {
        Debug::LogError("GameDataGet: the map sheet " + SheetPath(MapSheetName) + " is missing or not a " +
                        MapSheetName + "; every map reads as an unnamed coin map priced 0");
    }
}

std::vector<CarInfoConfigSheet> GameDataGet::GetCarInfos(int32_t carid) {
    InitCarInfo();
    std::vector<CarInfoConfigSheet> rows;
    if (!carInfoSet) return rows;
    // The whole sheet is scanned, so a car's rows need not be adjacent; their relative order alone
    // sets the levels. The rows are copied, so the result does not depend on the sheet staying
    // loaded.
    for (const auto& row : carInfoSet->CarInfoConfigs)
        if (row.carid == carid) rows.push_back(row);
    return rows;
}

void GameDataGet::ReportCarWithoutRows(int32_t carid) {
    // The second member of insert's result is false for an id already in the set, which limits the
    // log to one line per car although every statistic lookup comes through here.
    if (!carInfoSet || !carsReported_.insert(carid).second) return;   // a missing sheet is reported once already
    Debug::LogError(std::string(CarSheetName) + " has no row for carid " + std::to_string(carid) +
                    "; the car is kept but not offered");
}

CarData GameDataGet::GetCarInfoCoinOrDiaAndPrice(int32_t carid) {
    auto rows = GetCarInfos(carid);
    CarData data;
    if (rows.empty()) {
        ReportCarWithoutRows(carid);
        // The name the paint is stored under, so a car without rows keeps a consistent key.
        data.carName = "CarOK" + std::to_string(carid);
        return data;
    }
    const CarInfoConfigSheet& first = rows.front();
    int32_t kind = TruncateToInt(first.price[0]);
    // Kind 2 is a coin car at a fixed price, and the sheet's own number is ignored: a row with
    // price {2, 500} costs kCoinPriceOfKind2, not 500.
    if (kind == 2) {
        data.unLockType = UnLockType::Coin;
        data.price = static_cast<float>(kCoinPriceOfKind2);
    } else {
        data.unLockType = static_cast<UnLockType>(kind);
        data.price = first.price[1];
    }
    data.carName = first.carname;
    return data;
}

// A template because the brake triple holds ints and the others floats; the member pointer selects
// the column, and both kinds end up in the same CarUpData.
template <class Triple>
CarUpData GameDataGet::StatAt(int32_t carid, int32_t level, Triple CarInfoConfigSheet::*statistic) {
    auto rows = GetCarInfos(carid);
    if (rows.empty()) {
        ReportCarWithoutRows(carid);
        return {};
    }
    // Levels past the last row read the last row; a negative level (a damaged save) reads row 0.
    size_t n = rows.size();
    // With 4 rows, level 2 reads index 2, level 9 reads index 3 and level -1 reads index 0. The
    // sign is tested first because a negative level cast to size_t becomes huge and would pick the
    // last row.
    size_t index = level < 0 ? 0 : (static_cast<size_t>(level) < n ? static_cast<size_t>(level) : n - 1);
    const Triple& t = rows[index].*statistic;
    CarUpData up;
    // A triple of {1, 300, 180} gives Diamond, a price of 300 and a value of 180.
    up.coinDiamond = static_cast<CoinDiamond>(TruncateToInt(t[0]));
    up.price = TruncateToInt(t[1]);
    up.theValue = static_cast<float>(t[2]);
    return up;
}

CarUpData GameDataGet::GetCarInfoSpeed(int32_t carid, int32_t level) {
    return StatAt(carid, level, &CarInfoConfigSheet::carMaxSpeed);
}
CarUpData GameDataGet::GetCarInfoAcc(int32_t carid, int32_t level) {
    return StatAt(carid, level, &CarInfoConfigSheet::carAcc);
}
CarUpData GameDataGet::GetCarInfoBrake(int32_t carid, int32_t level) {
    return StatAt(carid, level, &CarInfoConfigSheet::carBrake);
}
CarUpData GameDataGet::GetCarInfoNos(int32_t carid, int32_t level) {
    return StatAt(carid, level, &CarInfoConfigSheet::carNos);
}

MapData GameDataGet::GetMapInfoCoinOrDiaAndPrice(int32_t mapid) {
    InitMapInfo();
    MapData data;
    // Returns without logging, since InitMapInfo has already reported the missing sheet.
    if (!mapInfoSet) return data;
    const auto& rows = mapInfoSet->MapInfoConfigs;
    // A map's id is its row's position, so reordering the sheet changes which map an id names.
    // With 6 rows the valid ids are 0 to 5.
    if (mapid < 0 || static_cast<size_t>(mapid) >= rows.size()) {
        if (mapsReported_.insert(mapid).second)
            Debug::LogError(std::string(MapSheetName) + " has no row " + std::to_string(mapid) + " (it holds " +
                            std::to_string(rows.size()) + " rows); map " + std::to_string(mapid) +
                            " reads as an unnamed coin map priced 0");
        return data;
    }
    const MapInfoConfigSheet& row = rows[static_cast<size_t>(mapid)];
    data.mapName = row.scene_name;
    data.unLockType = static_cast<UnLockType>(TruncateToInt(row.locktype[0]));
    data.price = row.locktype[1];
    return data;
}
