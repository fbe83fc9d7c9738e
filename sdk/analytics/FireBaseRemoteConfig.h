#pragma once
// The SDK's wrapper of the remote-configuration SDK: fetch anew, activate, read values as
// text. Fetch answers are continued on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/RemoteConfigService.h"

class FireBaseRemoteConfig {
public:
    using FetchCallBack = std::function<void(LastFetchStatus)>;

    // Fetches with no cache; the callback (kept until the next fetch) gets the status on the
    // main thread once the values are active, or at once on a failure or a pending fetch.
    void FetchDataAsync(FetchCallBack remoteConfigFetchCallBack);
    // The remote text of `key` when present and not empty, else `defaultValue`.
    std::optional<std::string> GetValue(const std::string& key,
                                        const std::optional<std::string>& defaultValue = std::nullopt);

    const std::string& LastKey() const { return m_Key; }

private:
    void FetchComplete(TaskOutcome outcome);
    void Answer(LastFetchStatus status);

    FetchCallBack m_RemoteConfigFetchCallBack;
    std::string m_Key;
    // Answers that arrive after this wrapper is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
