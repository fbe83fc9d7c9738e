#pragma once
// The SDK's wrapper of the analytics SDK. Each call is queued to the main thread, where it
// reaches the analytics SDK.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

class FireBaseAnalytics {
public:
    // Turns collection on and ends an idle visit after 30 minutes.
    void InitializeFirebase();

    // Delivers one composed name: logs " Event: " + name (every "." as "_") and hands the
    // same name to the analytics SDK.
    void Event(const std::string& name);
    // Logs an event with these exact arguments.
    void Event(const std::string& name, const std::string& parameterName, double parameterValue);
    void Event(const std::string& name, const std::string& parameterName, int32_t parameterValue);
    void Event(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    void Event(const std::string& name, std::vector<AnalyticsParameter> parameters);
};
