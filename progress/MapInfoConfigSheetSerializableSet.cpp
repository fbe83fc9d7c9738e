/*
 * Turns a parsed JSON document into the list of map rows. SheetLoader finds the array, a
 * SheetRowReader reads each element, and one row is pushed per element whatever its state, so no
 * later map shifts to another position.
 */
#include "progress/MapInfoConfigSheetSerializableSet.h"

#include <nlohmann/json.hpp>

#include "progress/SheetLoader.h"
#include "progress/SheetRowReader.h"

std::shared_ptr<MapInfoConfigSheetSerializableSet> MapInfoConfigSheetSerializableSet::FromJson(
    const nlohmann::json& document, const std::string& name) {
    const nlohmann::json* rows =
        SheetLoader::Rows(document, "MapInfoConfigs", "MapInfoConfigSheetSerializableSet", name);
    if (!rows) return nullptr;
    auto set = std::make_shared<MapInfoConfigSheetSerializableSet>();
    set->name = name;
    for (size_t i = 0; i < rows->size(); ++i) {
        SheetRowReader row(name, i, (*rows)[i]);
        MapInfoConfigSheet r;
        // The position stands in when the element is not an object or has no numeric mapid, so the
        // third row then gets 2.
        r.mapid = static_cast<int32_t>(i);
        if (!row.IsObject()) {
            row.Error("is not an object; the map reads as an unnamed coin map priced 0");
        } else {
            if (row.HasNumber("mapid")) r.mapid = row.Int("mapid");
            r.scene_name = row.Text("scene_name");
            r.locktype = row.Floats<2>("locktype");
        }
        set->MapInfoConfigs.push_back(std::move(r));
    }
    return set;
}

void MapInfoConfigSheetSerializableSet::RegisterLoader() { SheetLoader::Register<MapInfoConfigSheetSerializableSet>(); }
