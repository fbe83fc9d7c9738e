/*
 * Builds host classes from the desktop settings and registers them by name, so bridge calls find
 * an answer. Their methods leave results in two places: the registered class's statics, and a
 * file-level flag that personalizedAdsAccepted reads. Install must run before these classes are
 * looked up.
 */
#include "platform/android/DesktopHost.h"

#include <nlohmann/json.hpp>

#include "platform/android/AndroidJava.h"
#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"

namespace {
// The last consent call wins: it is false until setConsentStatusP runs, and Install does not reset
// it.
bool g_personalized = false;

struct HostSettings {
    bool inEea = false;
    std::string privacyUrl = "https://rushlane.example.com/privacy";
};

// Without the settings resource, the defaults in HostSettings stand.
HostSettings Load() {
    HostSettings s;
    if (auto j = Resources::LoadJson("Settings/AndroidHost")) {
        s.inEea = SettingsJson::Value(*j, "isLocationInEea", s.inEea, "Settings/AndroidHost");
        s.privacyUrl = SettingsJson::Value(*j, "privacyPolicyUrl", s.privacyUrl, "Settings/AndroidHost");
    }
    return s;
}
}  // namespace

void DesktopHost::Install() {
    HostSettings s = Load();

    HostClass consent;
    consent.statics["bConsentUpdated"] = false;
    consent.statics["isLocationInEea"] = s.inEea;
    // The location check is answered at once on the desktop.
    consent.methods["checkConsentStatus"] = [](const std::vector<HostValue>&) -> HostValue {
        // Register takes the class by value, so the registered one is looked up at call time; the
        // local consent is gone once Install returns.
        if (HostClass* c = AndroidHost::Find("com.admob.eu.consent.AdMobEUConsent")) c->statics["bConsentUpdated"] = true;
        return {};
    };
    consent.methods["setConsentStatusNonP"] = [](const std::vector<HostValue>&) -> HostValue {
        g_personalized = false;
        return {};
    };
    consent.methods["setConsentStatusP"] = [](const std::vector<HostValue>&) -> HostValue {
        g_personalized = true;
        return {};
    };
    AndroidHost::Register("com.admob.eu.consent.AdMobEUConsent", consent);

    HostClass ads;
    ads.staticMethods["showConsentDialog"] = [](const std::vector<HostValue>&) -> HostValue { return {}; };
    AndroidHost::Register("qb.qbsdk.AdsManager", ads);

    HostClass adsId;
    adsId.statics["privacyPolicyUrl"] = s.privacyUrl;
    AndroidHost::Register("qb.qbsdk.ads.AdsId", adsId);
}

bool DesktopHost::personalizedAdsAccepted() { return g_personalized; }
