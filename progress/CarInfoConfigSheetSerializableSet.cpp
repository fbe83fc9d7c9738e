/*
 * Builds the car sheet from parsed JSON row by row, keeping the array's order because GameDataGet
 * takes a car's row order as its upgrade levels. RegisterLoader has to run before the first load
 * of this type.
 */
#include "progress/CarInfoConfigSheetSerializableSet.h"

#include <nlohmann/json.hpp>

#include "progress/SheetLoader.h"
#include "progress/SheetRowReader.h"

std::shared_ptr<CarInfoConfigSheetSerializableSet> CarInfoConfigSheetSerializableSet::FromJson(
    const nlohmann::json& document, const std::string& name) {
    const nlohmann::json* rows =
        SheetLoader::Rows(document, "CarInfoConfigs", "CarInfoConfigSheetSerializableSet", name);
    if (!rows) return nullptr;
    auto set = std::make_shared<CarInfoConfigSheetSerializableSet>();
    set->name = name;
    for (size_t i = 0; i < rows->size(); ++i) {
        SheetRowReader row(name, i, (*rows)[i]);
        // Reading a missing carid as 0 would add the row to car 0's upgrade levels, so the row is
        // dropped instead.
        if (!row.IsObject() || !row.HasNumber("carid")) {
            row.Error("has no carid; the row is skipped");
            continue;
        }
        CarInfoConfigSheet r;
        // Falls back to the array position, counted from 0: a third row without objid gets 2.
        r.objid = row.HasNumber("objid") ? row.Int("objid") : static_cast<int32_t>(i);
        r.carid = row.Int("carid");
        r.carname = row.Text("carname");
        r.price = row.Floats<2>("price");
        r.carMaxSpeed = row.Floats<3>("carMaxSpeed");
        r.carAcc = row.Floats<3>("carAcc");
        r.carBrake = row.Ints<3>("carBrake");
        r.carNos = row.Floats<3>("carNos");
        set->CarInfoConfigs.push_back(std::move(r));
    }
    return set;
}

void CarInfoConfigSheetSerializableSet::RegisterLoader() { SheetLoader::Register<CarInfoConfigSheetSerializableSet>(); }
