#pragma once
// What the game hands to SDKMgr::InitSDK to hear from the SDK.
class FireBaseRemoteConfig;

class ISDK {
public:
    virtual ~ISDK() = default;
    // Remote configuration was fetched and activated.
    virtual void FetchRemoteConfigSuccess(FireBaseRemoteConfig& fireBaseRemoteConfig) = 0;
};
