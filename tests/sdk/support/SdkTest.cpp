/*
 * Gives each SDK test its own surroundings and puts back the static state that would otherwise
 * carry over within one process. SetUp creates a data folder, opens the preferences in it and
 * resets the services, hooks and singletons; TearDown stops the engine first and deletes the
 * folder last. The asset folder is shared by the whole process, so only its config file is removed
 * between tests.
 */
#include "tests/sdk/support/SdkTest.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/GameAnalyticsSdk.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/SocialSdk.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FireBaseMgr.h"
#include "sdk/core/AdMgrLink.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/SelfAdsLink.h"
#include "sdk/tools/SdkTools.h"
#include "tests/platform/web/Pump.h"

namespace fs = std::filesystem;

fs::path SdkTest::assetDir;

void SdkTest::SetUp() {
    EngineTest::SetUp();
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter does so for
    // tests within one: "4711-1", then "4711-2".
    std::string id = std::to_string(::getpid()) + "-" + std::to_string(++counter);
    dataDir = fs::temp_directory_path() / ("rl-sdk-" + id);
    fs::create_directories(dataDir);
    Application::persistentDataPath(dataDir.string());
    PlayerPrefs::Open((dataDir / "prefs.sqlite").string());

    // Done once per process, so the search path is not added again for each test.
    if (assetDir.empty()) {
        assetDir = fs::temp_directory_path() / ("rl-sdk-assets-" + std::to_string(::getpid()));
        fs::create_directories(assetDir);
        Resources::AddSearchPath(assetDir.string());
        std::atexit([] {
            // The error code form reports failure without throwing; an exception leaving an exit
            // handler would end the program.
            std::error_code ec;
            fs::remove_all(assetDir, ec);
        });
    }
    fs::remove(assetDir / "appConfig.json");

    FireBaseMgr::Reset();
    Analytics::EventList.clear();
    Analytics::IsEnableAnalytics = true;
    SDKConfig::Reset();
    AnalyticsService::ClearEvents();
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AnalyticsService::LogFile("");
    DependencyCheck::Answer(DependencyStatus::Available);
    RemoteConfigService::DefaultInstance().Reset();
    AdMgrLink::Provider = nullptr;
    SelfAdsLink::Provider = nullptr;
    SocialSdk::Reset();
    GameAnalyticsSdk::Reset();
    SdkTools::SetShareSheet(nullptr);
    Screen::sleepTimeout(SleepTimeout::SystemSetting);
    Application::SetUrlOpener([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
}

void SdkTest::TearDown() {
    EngineTest::TearDown();
    // The opener captures this fixture, so it is taken out before the fixture is destroyed.
    Application::SetUrlOpener(nullptr);
    // The preferences file lies inside dataDir, so it is closed before the folder goes.
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
}

bool SdkTest::Pump(const std::function<bool()>& done) { return PumpUntil(driver, done); }

std::vector<std::string> SdkTest::Delivered() { return AnalyticsService::EventNames(); }

// The temporary stream is closed at the end of the statement, so the text is written out before
// the caller goes on.
void SdkTest::WriteAppConfig(const std::string& text) const { std::ofstream(assetDir / "appConfig.json") << text; }

void SdkTest::WriteDataFile(const std::string& name, const std::string& text) const {
    std::ofstream(dataDir / name) << text;
}
