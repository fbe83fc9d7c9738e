/*
 * Base fixture for the service tests: it points the persistent data path at a temporary folder,
 * puts the shared analytics and remote config state back to a known start, and lends helpers to
 * write source files and to run frames until a condition holds.
 */
#pragma once
// A fresh data folder and fresh stand-ins for each test.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Application.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/RemoteConfigService.h"
#include "tests/platform/web/Pump.h"
#include "tests/support/EngineFixture.h"

class ServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static int counter = 0;
        // The process id keeps parallel test runs apart, and the counter keeps tests within one
        // process apart.
        dataDir = std::filesystem::temp_directory_path() /
                  ("rl-services-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dataDir);
        Application::persistentDataPath(dataDir.string());
        AnalyticsService::ClearEvents();
        AnalyticsService::LogFile("");
        AnalyticsService::SetAnalyticsCollectionEnabled(true);
        // The instance is shared, so a source or minimum interval set by one test must be gone
        // before the next one fetches.
        RemoteConfigService::DefaultInstance().Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of TearDown.
        std::filesystem::remove_all(dataDir, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // fetch reads it. An existing file is replaced.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dataDir / name) << text; }
    bool Pump(const std::function<bool()>& done) { return PumpUntil(driver, done); }

    std::filesystem::path dataDir;
};
