#pragma once
// The analytics SDK on the desktop: each logged event becomes one JSON line
// {"name", "time" (Unix milliseconds), "parameters"} appended to the analytics log in the
// persistent-data folder, and an entry of the in-memory record that tests and tools read.
// Thread-safe.
#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<double, int64_t, std::string> value;
};

struct LoggedEvent {
    std::string name;
    int64_t timeMs = 0;
    std::vector<AnalyticsParameter> parameters;
};

class AnalyticsService {
public:
    // Collection is on until switched off; events logged while it is off are dropped.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();
    // After this much idle time a new visit begins.
    static void SetSessionTimeoutDuration(std::chrono::seconds timeout);
    static std::chrono::seconds SessionTimeoutDuration();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, double value);
    static void LogEvent(const std::string& name, const std::string& parameterName, int64_t value);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters);

    // The in-memory record, oldest first.
    static std::vector<LoggedEvent> Events();
    static std::vector<std::string> EventNames();
    static void ClearEvents();

    // The log file: by default the settings' file name in the persistent-data folder of the
    // moment; an explicit path replaces it ("" goes back to the default).
    static std::string LogFile();
    static void LogFile(const std::string& path);
};
