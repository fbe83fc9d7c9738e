#pragma once
// Starts the analytics and remote-configuration SDKs. Until their dependency check has
// answered, analytics names are held (Analytics); once it answers "Available", collection is
// set up and the remote configuration is fetched for the start-up's completion handler.
#include <functional>
#include <memory>

#include "platform/services/DependencyCheck.h"
#include "sdk/analytics/FireBaseAnalytics.h"
#include "sdk/analytics/FireBaseRemoteConfig.h"

class FireBaseMgr : public std::enable_shared_from_this<FireBaseMgr> {
public:
    // The manager of the process, made on first use.
    static std::shared_ptr<FireBaseMgr> Instance();
    // A fresh manager in its place (a restart of the services, tests).
    static void Reset();

    ::FireBaseAnalytics FireBaseAnalytics;
    ::FireBaseRemoteConfig FireBaseRemoteConfig;
    // The dependency check has answered, whatever the answer.
    bool FirebaseInitialized = false;
    // It answered "Available".
    bool FirebaseInitializedAvailable = false;

    // Runs the dependency check (again, unless it already answered "Available"); its answer
    // is handled on the main thread. On "Available" the remote configuration is fetched and
    // `remoteConfigFetchCallBack` gets the fetch status.
    void Init(FireBaseRemoteConfig::FetchCallBack remoteConfigFetchCallBack);

private:
    void DependenciesChecked(DependencyStatus status);
    FireBaseRemoteConfig::FetchCallBack m_RemoteConfigFetchCallBack;
};
