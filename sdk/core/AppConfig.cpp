/*
 * Reads the application configuration strictly: both switches or nothing.
 */
#include "sdk/core/AppConfig.h"

#include <nlohmann/json.hpp>

std::optional<AppConfig> AppConfig::Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value instead of throwing.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto test = j.find("IsTestAd");
    auto log = j.find("LogEnable");
    // Nothing is converted: a 1 or "true" in place of a boolean rejects the whole text.
    if (test == j.end() || log == j.end() || !test->is_boolean() || !log->is_boolean()) return std::nullopt;
    return AppConfig{test->get<bool>(), log->get<bool>()};
}
