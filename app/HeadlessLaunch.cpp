#include "app/HeadlessLaunch.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/DesktopHost.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ProceduralPose.h"
#include "platform/services/AnalyticsService.h"
#include "scenes/start/GameScenes.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"

namespace fs = std::filesystem;

namespace {
std::string AdsOption(const AdsOptions& ads) {
    return "fill=" + std::to_string(ads.fill) + ",latency=" + std::to_string(ads.latency) + ",user=" + ads.user;
}
}  // namespace

HeadlessLaunch::~HeadlessLaunch() { Finish(); }

std::string HeadlessLaunch::Start(const BootOptions& o) {
    std::error_code ec;
    // Events are appended line by line: a FIFO nobody reads would hang the run at its first
    // event, a folder would lose them all. A device such as /dev/null takes them.
    if (!o.events.empty()) {
        const fs::file_status st = fs::status(o.events, ec);
        if (st.type() == fs::file_type::fifo || st.type() == fs::file_type::socket ||
            st.type() == fs::file_type::directory)
            return "the events file '" + o.events + "' is not a file";
    }
    if (o.prefs.empty()) {
        std::string pattern = (fs::temp_directory_path() / "rushlane-sim-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return "cannot make a temporary preferences folder";
        prefsDir_ = pattern;
        temporaryPrefs_ = true;
    } else {
        prefsDir_ = o.prefs;
        fs::create_directories(prefsDir_, ec);
        if (ec || !fs::is_directory(prefsDir_)) return "cannot use '" + o.prefs + "' as the preferences folder";
    }
    Application::persistentDataPath(prefsDir_.string());
    PlayerPrefs::Open((prefsDir_ / "prefs.sqlite").string());
    started_ = true;

    ::setenv("ALSOFT_DRIVERS", "null", 1);
    AudioModule::Install(AudioModule::Backend::Null);
    ProceduralPose::posing(false);
    DesktopHost::Install();
    if (!o.events.empty()) AnalyticsService::LogFile(o.events);
    if (auto bad = SimulatedAdNetwork::ConfigureHeadless(AdsOption(o.ads))) return *bad;
    // The consent dialog is answered as a player would; "none" leaves it to its time-out.
    auto answer = ParseConsentAutoAnswer(o.consent);
    if (!answer) return "unknown --consent answer '" + o.consent + "'";
    SdkGDPRConsentDialog::AutoAnswer(*answer);
    RegisterGameScenes();
    return {};
}

void HeadlessLaunch::Finish() {
    if (!started_) return;
    started_ = false;
    Engine::Get().Reset();
    AudioModule::Uninstall();
    PlayerPrefs::Close();
    if (temporaryPrefs_) {
        std::error_code ec;
        fs::remove_all(prefsDir_, ec);
    }
}
