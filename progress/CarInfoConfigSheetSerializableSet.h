#pragma once
// The car sheet as an engine asset (JSON: an object holding the array "CarInfoConfigs").
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "progress/CarInfoConfigSheet.h"

class CarInfoConfigSheetSerializableSet : public Asset {
public:
    std::vector<CarInfoConfigSheet> CarInfoConfigs;

    // Null (with a logged reason) when the document is not a car sheet. Bad rows are
    // logged; a row without a car id is dropped, other faults read as zeros.
    static std::shared_ptr<CarInfoConfigSheetSerializableSet> FromJson(const nlohmann::json& document,
                                                                       const std::string& name);
    // Lets Resources::Load<CarInfoConfigSheetSerializableSet> read ".json" files.
    static void RegisterLoader();
};
