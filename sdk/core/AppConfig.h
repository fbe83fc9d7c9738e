#pragma once
// The packaged application configuration, appConfig.json: a JSON object with the booleans
// "IsTestAd" (use the advertising network's test identifiers) and "LogEnable" (debug log on).
#include <optional>
#include <string>

struct AppConfig {
    bool IsTestAd = false;
    bool LogEnable = false;

    // None unless `text` is a JSON object holding both booleans: a file that does not say
    // how to log must not switch the log off.
    static std::optional<AppConfig> Parse(const std::string& text);
};
