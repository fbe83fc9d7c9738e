/*
 * Looks up text values in a JSON document that is loaded on the first lookup and kept for the life
 * of the process, so later changes to the file go unseen.
 */
#include "sdk/core/SdkSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
const nlohmann::json& Document() {
    static const nlohmann::json doc = [] {
        auto j = Resources::LoadJson("Settings/QbSDK");
        if (!j || !j->is_object()) {
            Debug::LogWarning("QbSDK: Settings/QbSDK.json is missing or not an object");
            // An empty object stands in for a bad file, so lookups find nothing and take their own
            // fallback.
            return nlohmann::json::object();
        }
        return *j;
    }();
    return doc;
}
}  // namespace

std::optional<std::string> SdkSettings::Text(const std::string& section, const std::string& key) {
    const nlohmann::json& doc = Document();
    auto s = doc.find(section);
    if (s == doc.end() || !s->is_object()) return std::nullopt;
    auto v = s->find(key);
    if (v == s->end() || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::string SdkSettings::StoreLinkHost() {
    const nlohmann::json& doc = Document();
    auto v = doc.find("StoreLinkHost");
    return v != doc.end() && v->is_string() ? v->get<std::string>() : "play.google.com";
}
