#pragma once
// Settings of the desktop stand-ins for the outside services, read once from the packaged
// "Settings/Services.json" (values missing there keep the defaults below).
#include <string>

struct ServiceSettings {
    // What the dependency check answers: "Available" or one of the unavailable status names.
    std::string dependencyStatus = "Available";
    // Where remote configuration comes from: an http(s) address, or a file (a relative path is
    // taken in the persistent-data folder) holding a JSON object of key → text.
    std::string remoteConfigSource = "remote_config.json";
    // Fetches closer together than this are throttled (0: never).
    double remoteConfigMinimumFetchIntervalSeconds = 0;
    // The analytics log: a file name in the persistent-data folder, one JSON line per event.
    std::string analyticsLogFile = "analytics_events.jsonl";
    // The store's web page of an app: this address followed by the app's package id.
    std::string storeAppPage = "https://play.google.com/store/apps/details?id=";

    static const ServiceSettings& Get();
};
