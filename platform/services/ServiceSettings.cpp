/*
 * Lays the packaged file's values over the struct's defaults on the first Get, then hands every
 * caller the same constant object.
 */
#include "platform/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"

namespace {
ServiceSettings Load() {
    ServiceSettings s;
    auto j = Resources::LoadJson("Settings/Services");
    if (!j || !j->is_object()) return s;
    auto text = [&](const char* key, std::string& into) {
        // Each key stands alone: one that is absent or not a string keeps its default without
        // affecting the rest.
        if (auto it = j->find(key); it != j->end() && it->is_string()) into = it->get<std::string>();
    };
    text("DependencyStatus", s.dependencyStatus);
    text("RemoteConfigSource", s.remoteConfigSource);
    text("AnalyticsLogFile", s.analyticsLogFile);
    text("StoreAppPage", s.storeAppPage);
    if (auto it = j->find("RemoteConfigMinimumFetchIntervalSeconds"); it != j->end() && it->is_number())
        s.remoteConfigMinimumFetchIntervalSeconds = it->get<double>();
    return s;
}
}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    // Initialised once even if several threads arrive together.
    static const ServiceSettings settings = Load();
    return settings;
}
