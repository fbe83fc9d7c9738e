#pragma once
// Lookups in the two shipped sheets. Shipped data can be wrong; every lookup still
// answers (with zeros) and the fault is logged once, naming the sheet and the row, so a
// bad sheet never stops the game from starting.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "progress/CarData.h"
#include "progress/CarInfoConfigSheetSerializableSet.h"
#include "progress/CarUpData.h"
#include "progress/MapData.h"
#include "progress/MapInfoConfigSheetSerializableSet.h"

class GameDataGet {
public:
    static constexpr const char* kSheetFolder = "Config";
    static constexpr const char* CarSheetName = "CarInfoConfigSheetSerializableSet";
    static constexpr const char* MapSheetName = "MapInfoConfigSheetSerializableSet";
    static constexpr int32_t kCoinPriceOfKind2 = 20000;

    static GameDataGet* Instance;

    // Loads both sheets from `sheetFolder` under the asset folders and becomes Instance.
    explicit GameDataGet(std::string sheetFolder = kSheetFolder);
    ~GameDataGet();
    GameDataGet(const GameDataGet&) = delete;
    GameDataGet& operator=(const GameDataGet&) = delete;

    std::shared_ptr<CarInfoConfigSheetSerializableSet> carInfoSet;
    std::shared_ptr<MapInfoConfigSheetSerializableSet> mapInfoSet;

    void InitCarInfo();
    void InitMapInfo();

    // The car's rows in sheet order; row k describes level k.
    std::vector<CarInfoConfigSheet> GetCarInfos(int32_t carid);
    CarData GetCarInfoCoinOrDiaAndPrice(int32_t carid);
    CarUpData GetCarInfoSpeed(int32_t carid, int32_t level);
    CarUpData GetCarInfoAcc(int32_t carid, int32_t level);
    CarUpData GetCarInfoBrake(int32_t carid, int32_t level);
    CarUpData GetCarInfoNos(int32_t carid, int32_t level);
    MapData GetMapInfoCoinOrDiaAndPrice(int32_t mapid);

private:
    template <class Triple>
    CarUpData StatAt(int32_t carid, int32_t level, Triple CarInfoConfigSheet::*statistic);
    void ReportCarWithoutRows(int32_t carid);
    std::string SheetPath(const char* sheet) const;

    std::string sheetFolder_;
    bool carSheetTried_ = false;
    bool mapSheetTried_ = false;
    std::set<int32_t> carsReported_;
    std::set<int32_t> mapsReported_;
};
