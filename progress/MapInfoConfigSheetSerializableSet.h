#pragma once
// The map sheet as an engine asset (JSON: an object holding the array "MapInfoConfigs").
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "progress/MapInfoConfigSheet.h"

class MapInfoConfigSheetSerializableSet : public Asset {
public:
    std::vector<MapInfoConfigSheet> MapInfoConfigs;

    // Null (with a logged reason) when the document is not a map sheet. A bad row is
    // logged and kept with zeros, since a row's position is its map's id.
    static std::shared_ptr<MapInfoConfigSheetSerializableSet> FromJson(const nlohmann::json& document,
                                                                       const std::string& name);
    // Lets Resources::Load<MapInfoConfigSheetSerializableSet> read ".json" files.
    static void RegisterLoader();
};
