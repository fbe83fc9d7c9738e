#include "app/HeadlessLaunch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/LaunchBoot.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphics.h"
#include "platform/render/ProceduralPose.h"
#include "platform/services/AnalyticsService.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"

namespace fs = std::filesystem;

namespace {
std::string AdsOption(const AdsOptions& ads) {
    return "fill=" + std::to_string(ads.fill) + ",latency=" + std::to_string(ads.latency) + ",user=" + ads.user;
}

// The analytics log must be a file the run can write: a folder, a device (/dev/full), a
// FIFO nobody reads (the first event would hang the run) or a path whose folder does not
// exist would lose every event without a word.
std::string EventsFileError(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (fs::exists(st)) {
        if (fs::is_directory(st)) return "--events '" + path + "' is a folder, not a file";
        if (!fs::is_regular_file(st)) return "--events '" + path + "' is not a regular file";
    } else {
        const fs::path parent = fs::absolute(path, ec).parent_path();
        if (ec || !fs::is_directory(parent, ec)) return "--events '" + path + "': its folder does not exist";
    }
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return "--events '" + path + "' cannot be written";
    std::fclose(f);
    return {};
}
}  // namespace

HeadlessLaunch::~HeadlessLaunch() { Finish(); }

std::string HeadlessLaunch::Start(const BootOptions& o, bool drawn, const std::function<void()>& prefsOpen) {
    std::error_code ec;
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
    if (prefsOpen) prefsOpen();

    ::setenv("ALSOFT_DRIVERS", "null", 1);
    AudioModule::Install(AudioModule::Backend::Null);
    if (!drawn) KeepClipFiles(false);   // the silent backend only times its clips
    ProceduralPose::posing(drawn);
    Graphics::drawn(drawn);   // nothing drawn: no art is built or read
    LaunchBoot::Install();
    if (!o.events.empty()) {
        if (std::string bad = EventsFileError(o.events); !bad.empty()) return bad;
        AnalyticsService::LogFile(o.events);
    }
    if (auto bad = SimulatedAdNetwork::ConfigureHeadless(AdsOption(o.ads))) return *bad;
    // The consent dialog is answered as a player would; "none" leaves it to its time-out.
    auto answer = ParseConsentAutoAnswer(o.consent);
    if (!answer) return "unknown --consent answer '" + o.consent + "'";
    SdkGDPRConsentDialog::AutoAnswer(*answer);
    return {};
}

void HeadlessLaunch::Finish() {
    if (!started_) return;
    started_ = false;
    Engine::Get().Reset();
    AudioModule::Uninstall();
    KeepClipFiles(true);
    PlayerPrefs::Close();
    if (temporaryPrefs_) {
        std::error_code ec;
        fs::remove_all(prefsDir_, ec);
    }
}
