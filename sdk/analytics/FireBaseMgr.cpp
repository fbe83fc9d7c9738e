#include "sdk/analytics/FireBaseMgr.h"

#include "platform/core/Debug.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/tools/MainThreadExecuter.h"

using namespace QbSDK;

namespace {
std::shared_ptr<FireBaseMgr>& Slot() {
    static std::shared_ptr<FireBaseMgr> instance;
    return instance;
}
}  // namespace

std::shared_ptr<FireBaseMgr> FireBaseMgr::Instance() {
    if (!Slot()) Slot() = std::make_shared<FireBaseMgr>();
    return Slot();
}

void FireBaseMgr::Reset() { Slot() = std::make_shared<FireBaseMgr>(); }

void FireBaseMgr::Init(FireBaseRemoteConfig::FetchCallBack remoteConfigFetchCallBack) {
    if (FirebaseInitializedAvailable) return;
    Debug::Log("Firebase: Initialize");
    Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitFirebase)});
    m_RemoteConfigFetchCallBack = std::move(remoteConfigFetchCallBack);
    // The check answers on a worker thread; the held-event list and the flags belong to the
    // main thread, so the answer is handled there (the dispatcher must exist to run it).
    MainThreadExecuter::Instance();
    std::weak_ptr<FireBaseMgr> weak = weak_from_this();
    DependencyCheck::CheckAndFixDependenciesAsync([weak](DependencyStatus status) {
        MainThreadExecuter::executeInUpdate([weak, status] {
            if (auto mgr = weak.lock()) mgr->DependenciesChecked(status);
        });
    });
}

void FireBaseMgr::DependenciesChecked(DependencyStatus status) {
    FirebaseInitialized = true;
    bool available = status == DependencyStatus::Available;
    if (!available) {
        Debug::Log(std::string("Firebase: Could not resolve all Firebase dependencies: ") + Name(status));
        FirebaseInitializedAvailable = false;
    } else {
        Debug::Log("Firebase: Available");
        FirebaseInitializedAvailable = true;
        FireBaseAnalytics.InitializeFirebase();
    }
    Analytics::Event({Name(EventType::InitSDK), Name(InitSDKEnum::InitFirebase), Name(status)});
    // Fetching needs the services the check vouched for; the answer reaches the start-up's
    // handler, which hands "SelfGamesConfig" to the cross-promotion manager.
    if (available) FireBaseRemoteConfig.FetchDataAsync(m_RemoteConfigFetchCallBack);
}
