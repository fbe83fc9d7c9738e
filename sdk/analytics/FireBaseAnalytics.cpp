/*
 * Forwards events to the analytics service by queueing a closure for each on the main-thread
 * executer. The closures own copies of their arguments, because they run after the caller has
 * returned. Only the one-argument overload logs the name and rewrites its dots; the overloads with
 * parameters pass names on unchanged.
 */
#include "sdk/analytics/FireBaseAnalytics.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Debug.h"
#include "sdk/tools/MainThreadExecuter.h"

void FireBaseAnalytics::InitializeFirebase() {
    Debug::Log("Firebase: Initialize Analytics");
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AnalyticsService::SetSessionTimeoutDuration(std::chrono::minutes(30));
}

void FireBaseAnalytics::Event(const std::string& name) {
    // Works on a copy since the argument is const; "level.1.win" becomes "level_1_win", and the
    // same text goes to the log and the service.
    std::string logged = name;
    std::replace(logged.begin(), logged.end(), '.', '_');
    MainThreadExecuter::executeInUpdate([logged] {
        Debug::Log(" Event: " + logged);
        AnalyticsService::LogEvent(logged);
    });
}

void FireBaseAnalytics::Event(const std::string& name, const std::string& parameterName, double parameterValue) {
    MainThreadExecuter::executeInUpdate(
        [=] { AnalyticsService::LogEvent(name, parameterName, parameterValue); });
}

void FireBaseAnalytics::Event(const std::string& name, const std::string& parameterName, int32_t parameterValue) {
    // The cast to 64 bits selects the integer overload; without it an int32_t converts equally
    // well to int64_t or double.
    MainThreadExecuter::executeInUpdate(
        [=] { AnalyticsService::LogEvent(name, parameterName, static_cast<int64_t>(parameterValue)); });
}

void FireBaseAnalytics::Event(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
    MainThreadExecuter::executeInUpdate([=] { AnalyticsService::LogEvent(name, parameterName, parameterValue); });
}

void FireBaseAnalytics::Event(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    // The vector was taken by value, so it can be moved into the closure without another copy.
    MainThreadExecuter::executeInUpdate(
        [name, parameters = std::move(parameters)] { AnalyticsService::LogEvent(name, parameters); });
}
