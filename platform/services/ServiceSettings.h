#pragma once
// Settings of the desktop stand-ins for the outside services, read once from the packaged
// "Settings/Services.json" (values missing there keep the defaults below).
//
// RUSHLANE_SERVICES=http://host:port points remote configuration, the consent location
// check and the promotion feed at one base address (the local `rushlane-services`, or a
// test server); the paths under it are fixed here. Without it the packaged settings hold.
#include <optional>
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

    // The legacy promotion feed's server (scheme, host and port; the feed's path is added
    // to it). Empty: no promotion server, the feed is not asked.
    std::string promotionServer;

    static const ServiceSettings& Get();

    // The base address RUSHLANE_SERVICES names (its trailing "/" dropped); none when it is
    // unset, empty or not an http(s) address (the last is logged). Read at every call, so
    // a test can set it before a launch.
    static std::optional<std::string> ServicesBase();
    // Where each service is reached under the base address.
    static constexpr const char* kRemoteConfigPath = "/remote_config";
    // Where remote configuration is read from now: under the base address when one is
    // set, else the packaged source.
    static std::string RemoteConfigSource();
    // The promotion server now: the base address when one is set, else the packaged one.
    static std::string PromotionServer();
    // The host of the location check now: the base address when one is set, else `packaged`.
    static std::string VendorConfigHost(const std::string& packaged);
};
