/*
 * Stamps each event with the time, appends it as a line of JSON to the log file and keeps it in
 * memory. The LogEvent overloads build a LoggedEvent and hand it to Record, which does the work
 * under the one mutex that guards the shared State. The settings, the readers and ClearEvents take
 * the same mutex, so none of them may be called with it held.
 */
#include "platform/services/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/services/ServiceSettings.h"

namespace {
struct State {
    std::mutex mutex;
    bool collection = true;
    std::chrono::seconds sessionTimeout{1800};
    std::vector<LoggedEvent> events;
    std::string logFile;
};
State& S() {
    static State s;
    return s;
}

// The caller must hold the mutex; this does not lock, since a std::mutex cannot be taken twice by
// one thread.
std::string LogFileLocked(const State& s) {
    if (!s.logFile.empty()) return s.logFile;
    return (std::filesystem::path(Application::persistentDataPath()) / ServiceSettings::Get().analyticsLogFile).string();
}

nlohmann::json ToJson(const LoggedEvent& e) {
    nlohmann::json params = nlohmann::json::object();
    // The visit keeps a number a number and a text a text in the JSON. When two parameters share a
    // name, the later one wins.
    for (const auto& p : e.parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    return {{"name", e.name}, {"time", e.timeMs}, {"parameters", params}};
}

void Record(LoggedEvent e) {
    e.timeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.collection) return;
    // Names and texts may come from outside (error texts, package ids): replace what is not
    // valid UTF-8 rather than fail.
    std::string line = ToJson(e).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The file is opened and closed for each event, so a new path takes effect with the next one.
    // If it cannot be opened, the write does nothing and the event is still kept in memory.
    std::ofstream(LogFileLocked(s), std::ios::app) << line << '\n';
    s.events.push_back(std::move(e));
}
}  // namespace

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(S().mutex);
    S().collection = enabled;
}
bool AnalyticsService::AnalyticsCollectionEnabled() {
    std::lock_guard lock(S().mutex);
    return S().collection;
}
void AnalyticsService::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
    std::lock_guard lock(S().mutex);
    S().sessionTimeout = timeout;
}
std::chrono::seconds AnalyticsService::SessionTimeoutDuration() {
    std::lock_guard lock(S().mutex);
    return S().sessionTimeout;
}

void AnalyticsService::LogEvent(const std::string& name) { Record({name, 0, {}}); }
void AnalyticsService::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    Record({name, 0, {{parameterName, value}}});
}
// A plain int fits the double and int64_t overloads equally well, so callers must pass one of the
// exact types.
void AnalyticsService::LogEvent(const std::string& name, const std::string& parameterName, int64_t value) {
    Record({name, 0, {{parameterName, value}}});
}
void AnalyticsService::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    Record({name, 0, {{parameterName, value}}});
}
void AnalyticsService::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    Record({name, 0, std::move(parameters)});
}

std::vector<LoggedEvent> AnalyticsService::Events() {
    std::lock_guard lock(S().mutex);
    return S().events;
}
std::vector<std::string> AnalyticsService::EventNames() {
    std::lock_guard lock(S().mutex);
    std::vector<std::string> names;
    for (const auto& e : S().events) names.push_back(e.name);
    return names;
}
void AnalyticsService::ClearEvents() {
    std::lock_guard lock(S().mutex);
    S().events.clear();
}

std::string AnalyticsService::LogFile() {
    std::lock_guard lock(S().mutex);
    return LogFileLocked(S());
}
void AnalyticsService::LogFile(const std::string& path) {
    std::lock_guard lock(S().mutex);
    S().logFile = path;
}
