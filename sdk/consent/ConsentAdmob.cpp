/*
 * Decides at start-up whether the consent panel is needed. OnEnable loads the stored answers; with
 * no stored location it starts the native check and polls for the result in a coroutine, then
 * stores it. The panel is requested only for a user located in the area with no stored ad choice.
 * The setters update the static flags and the stored values together, so later starts see the same
 * state.
 */
#include "sdk/consent/ConsentAdmob.h"

#include "platform/android/AndroidJava.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/consent/ConsentUI.h"

Ref<ConsentAdmob> ConsentAdmob::consentAdmob;
std::shared_ptr<AndroidJavaObject> ConsentAdmob::adMobEUConsent;
bool ConsentAdmob::isLocationInEea = false;
bool ConsentAdmob::isShowNonPersonalizedAdRequests = false;
std::function<void(const std::string&)> ConsentAdmob::LogSink;

namespace {
constexpr float kPollSeconds = 2.0f;
const char* BoolText(bool b) { return b ? "True" : "False"; }
const char* Stored(bool b) { return b ? "true" : "false"; }

void ShowPanel() {
    // Opened without the corner cross, so the panel offers Yes and No but no way to dismiss it
    // from its corner.
    if (ConsentUI::consentUI) ConsentUI::consentUI->ShowConsent(true, false);
}
}  // namespace

void ConsentAdmob::Log(const std::string& line) {
    if (LogSink) LogSink(line);
    else Debug::Log(line);
}

// Creates the Java object on first use and shares it afterwards, so the check and the polling go
// through the same instance.
AndroidJavaObject& ConsentAdmob::NativeConsent() {
    if (!adMobEUConsent) adMobEUConsent = std::make_shared<AndroidJavaObject>(kConsentClass);
    return *adMobEUConsent;
}

void ConsentAdmob::OnEnable() {
    consentAdmob = this;
    // The flags are stored as text: a missing value reads as false, and any text other than
    // "false" reads as true.
    isLocationInEea = PlayerPrefs::GetString(isLocationInEeaStr, "false") != "false";
    isShowNonPersonalizedAdRequests = PlayerPrefs::GetString(mShowNonPersonalizedAdRequestsStr, "false") != "false";
    if (!isLocationInEea) {
        // A false flag has two meanings here. If the key exists, the user was found outside the
        // area and nothing more is done; if not, the location was never determined and the check
        // must run.
        if (PlayerPrefs::HasKey(isLocationInEeaStr)) {
            Log("No Location In Eea");
            return;
        }
        Log("No Where");
        NativeConsent().Call("checkConsentStatus");
        StartCoroutine(CheckIsLocationInEea());
        return;
    }
    Log("Location In Eea");
    if (!PlayerPrefs::HasKey(mShowNonPersonalizedAdRequestsStr)) {
        Log("Location In Eea NO Set");
        setIsLocationInEea(true);
        ShowPanel();
    }
}

Routine ConsentAdmob::CheckIsLocationInEea() {
    // Reads the native flag at once, then every 2 seconds until it is set; there is no limit on
    // the number of tries. The wait uses real time, so a paused game clock does not stop it. The
    // location is read only after the loop, once the update is reported.
    for (;;) {
        bool updated = NativeConsent().GetStatic<bool>("bConsentUpdated");
        Log(std::string("bConsentUpdated:") + BoolText(updated));
        if (updated) break;
        co_await WaitForSecondsRealtime(kPollSeconds);
    }
    isLocationInEea = NativeConsent().GetStatic<bool>("isLocationInEea");
    Log(std::string("isLocationInEea:") + BoolText(isLocationInEea));
    setIsLocationInEea(isLocationInEea);
    if (isLocationInEea && !PlayerPrefs::HasKey(mShowNonPersonalizedAdRequestsStr)) {
        Log("ShowConsent");
        ShowPanel();
    }
}

void ConsentAdmob::setIsLocationInEea(bool b) {
    isLocationInEea = b;
    PlayerPrefs::SetString(isLocationInEeaStr, Stored(b));
    PlayerPrefs::Save();
}

void ConsentAdmob::setIsShowNonPersonalizedAdRequests(bool b) {
    // True means non-personalized ads, so the user's "No" arrives here as true and selects the
    // NonP call.
    NativeConsent().Call(b ? "setConsentStatusNonP" : "setConsentStatusP");
    Log(std::string("setIsShowNonPersonalizedAdRequests:") + BoolText(b));
    isShowNonPersonalizedAdRequests = b;
    PlayerPrefs::SetString(mShowNonPersonalizedAdRequestsStr, Stored(b));
    PlayerPrefs::Save();
}
