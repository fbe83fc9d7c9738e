#include "platform/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"

namespace {
ServiceSettings Load() {
    ServiceSettings s;
    auto j = Resources::LoadJson("Settings/Services");
    if (!j || !j->is_object()) return s;
    const std::string file = "Settings/Services";
    s.dependencyStatus = SettingsJson::Value(*j, "DependencyStatus", s.dependencyStatus, file);
    s.remoteConfigSource = SettingsJson::Value(*j, "RemoteConfigSource", s.remoteConfigSource, file);
    s.analyticsLogFile = SettingsJson::Value(*j, "AnalyticsLogFile", s.analyticsLogFile, file);
    s.storeAppPage = SettingsJson::Value(*j, "StoreAppPage", s.storeAppPage, file);
    s.remoteConfigMinimumFetchIntervalSeconds = SettingsJson::Value(
        *j, "RemoteConfigMinimumFetchIntervalSeconds", s.remoteConfigMinimumFetchIntervalSeconds, file);
    return s;
}
}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    static const ServiceSettings settings = Load();
    return settings;
}
