// The packaged settings files with any content: the input is written as every settings
// file, and each reader must fall back to its defaults on whatever it cannot use.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"
#include "progress/PlayServicesIds.h"
#include "sdk/ads/AdsSettings.h"
#include "sdk/core/AppConfig.h"

namespace {
constexpr const char* kFiles[] = {"AdNetwork", "AndroidHost", "Consent", "PlayServices",
                                  "QbSDK",     "QbSDKAds",    "Services"};

// The readers that keep their document for the whole run (services, consent, SDK sections,
// the desktop host) read it only through these look-ups, member by member and section by
// section; they run here over every member as every type.
void LookUpEvery(const nlohmann::json& doc, int depth) {
    if (!doc.is_object()) return;
    const std::string file = "Settings/fuzz";
    for (const auto& [key, value] : doc.items()) {
        const char* k = key.c_str();
        (void)SettingsJson::Value(doc, k, std::string(), file);
        (void)SettingsJson::Value(doc, k, false, file);
        (void)SettingsJson::Value(doc, k, 0, file);
        (void)SettingsJson::Value(doc, k, int64_t{0}, file);
        (void)SettingsJson::Value(doc, k, uint8_t{0}, file);
        (void)SettingsJson::Value(doc, k, 0.0f, file);
        (void)SettingsJson::Value(doc, k, 0.0, file);
        (void)SettingsJson::Find(doc, k, SettingsJson::Kind::Array, file);
        if (depth > 0)
            if (const auto* section = SettingsJson::Find(doc, k, SettingsJson::Kind::Object, file))
                LookUpEvery(*section, depth - 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    Resources::AddSearchPath(fuzz_support::ScratchDir().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz_support::ScratchDir();
    for (const char* name : kFiles) fuzz_support::WriteFile(dir / "Settings" / (std::string(name) + ".json"), data, size);
    (void)AdNetworkSettings::Load();
    (void)AdsSettings::PartnerPrivacyLinks();
    PlayServicesIds::Load(PlayServicesIds::kSettingsPath);
    (void)AppConfig::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (auto doc = Resources::LoadJson("Settings/Services")) LookUpEvery(*doc, 1);
    return 0;
}
