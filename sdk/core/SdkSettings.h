#pragma once
// The SDK's deployment settings, read once from the packaged "Settings/QbSDK.json": the
// advertisement unit ids, package ids and links of the SDK's own defaults ("SDKConfig") and
// of this game ("SDKConfigImp"), and the store's web host ("StoreLinkHost").
#include <optional>
#include <string>

class SdkSettings {
public:
    // The text under `key` in a section; none when the file, the section or the key is
    // missing or the value is not text.
    static std::optional<std::string> Text(const std::string& section, const std::string& key);
    static std::string StoreLinkHost();
};
