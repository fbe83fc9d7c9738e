#pragma once
// A clean SDK for every test: a fresh data folder with its own preferences, fresh SDK and
// service singletons, links opened into `opened` instead of a browser, and an asset folder
// searched first where a test may put its own appConfig.json.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

class SdkTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames until `done` holds, giving worker threads time in between.
    bool Pump(const std::function<bool()>& done);
    // Names the analytics SDK has received, oldest first.
    static std::vector<std::string> Delivered();
    // Writes the packaged appConfig.json the SDK will read.
    void WriteAppConfig(const std::string& text) const;
    void WriteDataFile(const std::string& name, const std::string& text) const;

    std::filesystem::path dataDir;
    static std::filesystem::path assetDir;
    std::vector<std::string> opened;
};
