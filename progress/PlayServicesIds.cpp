/*
 * Keeps one process-wide table of identifiers, which Load fills from a JSON asset and Get reads.
 * The named accessors are generated from the tier list and go through Get, which loads the default
 * asset if no load has happened yet.
 */
#include "progress/PlayServicesIds.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
// The macro turns each tier's identifier into text, so the JSON names and the accessor names
// cannot drift apart.
constexpr const char* kNames[] = {
#define RUSHLANE_ID_NAME(keyConstant, flag, keyText, identifier) #identifier,
    RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_ID_NAME)
#undef RUSHLANE_ID_NAME
        "leaderboard_high_score",
};

struct Ids {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};
Ids& State() {
    static Ids ids;
    return ids;
}
}  // namespace

void PlayServicesIds::Load(const std::string& path) {
    Ids& ids = State();
    // Set before the read, so a failed load is not repeated, and logged again, on every Get.
    ids.loaded = true;
    // Get returns references into this map, so a caller must not keep one across a reload.
    ids.values.clear();
    for (const char* name : kNames) ids.values[name];   // every known name answers, if only with ""
    auto document = Resources::LoadJson(path);
    if (!document || !document->is_object()) {
        Debug::LogError("PlayServicesIds: the settings " + path +
                        " are missing or not a JSON object; achievements and the leaderboard have no identifiers");
        return;
    }
    for (const char* name : kNames) {
        auto it = document->find(name);
        if (it != document->end() && it->is_string() && !it->get<std::string>().empty())
            ids.values[name] = it->get<std::string>();
        else
            Debug::LogError("PlayServicesIds: " + path + " has no identifier " + name);
    }
}

const std::string& PlayServicesIds::Get(std::string_view name) {
    Ids& ids = State();
    if (!ids.loaded) Load();
    // Static, because an unknown name is answered by reference and the string must outlive the
    // call.
    static const std::string none;
    auto it = ids.values.find(name);
    return it == ids.values.end() ? none : it->second;
}

#define RUSHLANE_DEFINE_ID(keyConstant, flag, keyText, identifier) \
    const std::string& PlayServicesIds::identifier() { return Get(#identifier); }
RUSHLANE_ACHIEVEMENT_TIERS(RUSHLANE_DEFINE_ID)
#undef RUSHLANE_DEFINE_ID
const std::string& PlayServicesIds::leaderboard_high_score() { return Get("leaderboard_high_score"); }
