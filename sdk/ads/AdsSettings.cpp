/*
 * Collects partner privacy links from the packaged settings, or none if these are missing.
 */
#include "sdk/ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"

std::vector<std::string> AdsSettings::PartnerPrivacyLinks() {
    std::vector<std::string> links;
    auto doc = Resources::LoadJson("Settings/QbSDKAds");
    if (!doc || !doc->is_object()) return links;
    // Key order sets link order; absent or non-string entries are skipped.
    for (const char* key : {"AdNetworkPrivacyUrl", "VideoAdNetworkPrivacyUrl"}) {
        auto it = doc->find(key);
        if (it != doc->end() && it->is_string()) links.push_back(it->get<std::string>());
    }
    return links;
}
