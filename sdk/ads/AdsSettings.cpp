/*
 * Collects the partner privacy links afresh from the packaged settings on each call; a missing or
 * non-object document gives an empty list.
 */
#include "sdk/ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"

std::vector<std::string> AdsSettings::PartnerPrivacyLinks() {
    std::vector<std::string> links;
    auto doc = Resources::LoadJson("Settings/QbSDKAds");
    if (!doc || !doc->is_object()) return links;
    // Links come back in this order, and a key without one is skipped.
    for (const char* key : {"AdNetworkPrivacyUrl", "VideoAdNetworkPrivacyUrl"}) {
        if (auto* v = SettingsJson::Find(*doc, key, SettingsJson::Kind::Text, "Settings/QbSDKAds"))
            links.push_back(v->get<std::string>());
    }
    return links;
}
