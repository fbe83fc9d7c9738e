/*
 * Loads the packaged service settings once and works out the addresses the services are reached
 * at. Get() keeps the loaded values for the life of the process, while the three address methods
 * ask ServicesBase() first at each call and fall back to the packaged value. A change to the
 * environment variable therefore takes effect at the next call, but a change to the settings file
 * needs a restart.
 */
#include "platform/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"

namespace {
ServiceSettings Load() {
    ServiceSettings s;
    auto j = Resources::LoadJson("Settings/Services");
    // With no usable file the defaults of the struct stand.
    if (!j || !j->is_object()) return s;
    const std::string file = "Settings/Services";
    s.dependencyStatus = SettingsJson::Value(*j, "DependencyStatus", s.dependencyStatus, file);
    s.remoteConfigSource = SettingsJson::Value(*j, "RemoteConfigSource", s.remoteConfigSource, file);
    s.analyticsLogFile = SettingsJson::Value(*j, "AnalyticsLogFile", s.analyticsLogFile, file);
    s.storeAppPage = SettingsJson::Value(*j, "StoreAppPage", s.storeAppPage, file);
    s.promotionServer = SettingsJson::Value(*j, "PromotionServer", s.promotionServer, file);
    s.remoteConfigMinimumFetchIntervalSeconds = SettingsJson::Value(
        *j, "RemoteConfigMinimumFetchIntervalSeconds", s.remoteConfigMinimumFetchIntervalSeconds, file);
    return s;
}
}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    static const ServiceSettings settings = Load();
    return settings;
}

std::optional<std::string> ServiceSettings::ServicesBase() {
    const char* value = std::getenv("RUSHLANE_SERVICES");
    if (!value || !*value) return std::nullopt;
    std::string base = value;
    if (!Application::IsWebLink(base)) {
        Debug::LogWarning(std::string("RUSHLANE_SERVICES is not an http(s) address, ignored: ") + value);
        return std::nullopt;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

std::string ServiceSettings::RemoteConfigSource() {
    if (auto base = ServicesBase()) return *base + kRemoteConfigPath;
    return Get().remoteConfigSource;
}

std::string ServiceSettings::PromotionServer() {
    if (auto base = ServicesBase()) return *base;
    return Get().promotionServer;
}

std::string ServiceSettings::VendorConfigHost(const std::string& packaged) {
    if (auto base = ServicesBase()) return *base;
    return packaged;
}
