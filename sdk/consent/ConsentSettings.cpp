/*
 * Reads the consent step's settings from the packaged file once, on first use, and lets a host set
 * at run time win over it.
 */
#include "sdk/consent/ConsentSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"
#include "platform/services/ServiceSettings.h"

namespace {
std::string& Override() {
    static std::string host;
    return host;
}
const nlohmann::json& File() {
    static const nlohmann::json doc = [] {
        // A missing file, or one that holds no object, becomes an empty object, so each reader
        // falls back to its default.
        auto j = Resources::LoadJson("Settings/Consent");
        return j && j->is_object() ? *j : nlohmann::json::object();
    }();
    return doc;
}
}  // namespace

std::string ConsentSettings::VendorConfigHost() {
    if (!Override().empty()) return Override();
    return ServiceSettings::VendorConfigHost(
        SettingsJson::Value(File(), "VendorConfigHost", std::string(), "Settings/Consent"));
}

void ConsentSettings::VendorConfigHost(const std::string& value) { Override() = value; }

int ConsentSettings::VendorConfigTimeoutSeconds() {
    int seconds = SettingsJson::Value(File(), "VendorConfigTimeoutSeconds", 10, "Settings/Consent");
    // Zero or a negative number would be no usable limit, so -5 gives 10 seconds.
    return seconds > 0 ? seconds : 10;
}
