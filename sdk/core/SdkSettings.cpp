/*
 * Answers settings lookups from one JSON document, which the first lookup loads and later ones
 * share.
 */
#include "sdk/core/SdkSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"

namespace {
// A failed load is kept as an empty object, so the warning is logged once and later lookups find
// nothing instead of reading the resource again.
const nlohmann::json& Document() {
    static const nlohmann::json doc = [] {
        auto j = Resources::LoadJson("Settings/QbSDK");
        if (!j || !j->is_object()) {
            Debug::LogWarning("QbSDK: Settings/QbSDK.json is missing or not an object");
            return nlohmann::json::object();
        }
        return *j;
    }();
    return doc;
}
}  // namespace

// Looks in two steps, section and then key; either miss ends the lookup with no value.
std::optional<std::string> SdkSettings::Text(const std::string& section, const std::string& key) {
    const nlohmann::json& doc = Document();
    const nlohmann::json* s = SettingsJson::Find(doc, section.c_str(), SettingsJson::Kind::Object, "Settings/QbSDK");
    if (!s) return std::nullopt;
    const nlohmann::json* v = SettingsJson::Find(*s, key.c_str(), SettingsJson::Kind::Text, "Settings/QbSDK " + section);
    if (!v) return std::nullopt;
    return v->get<std::string>();
}

std::string SdkSettings::StoreLinkHost() {
    return SettingsJson::Value(Document(), "StoreLinkHost", std::string("play.google.com"), "Settings/QbSDK");
}
