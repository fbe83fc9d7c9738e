/*
 * Fetches the remote configuration, activates it and reads single values from it. FetchDataAsync
 * leads to FetchComplete on the main thread, which reads the service's own status and either
 * answers at once or first activates the values and answers from a second main-thread step. Each
 * queued step checks the alive_ token before it touches the wrapper. GetValue is independent of
 * that path and reads whatever the service holds at the time.
 */
#include "sdk/analytics/FireBaseRemoteConfig.h"

#include <ctime>

#include "platform/core/Debug.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/tools/MainThreadExecuter.h"

using namespace QbSDK;

namespace {
// Formats in UTC through gmtime_r, which fills a local struct instead of the shared one gmtime
// returns. A text such as "2024-05-01 09:30:00 UTC" takes 23 characters and a terminator, so it
// fits the 32 bytes.
std::string TimeText(ConfigInfo::Clock::time_point t) {
    std::time_t seconds = ConfigInfo::Clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}
}  // namespace

void FireBaseRemoteConfig::FetchDataAsync(FetchCallBack remoteConfigFetchCallBack) {
    Debug::Log("Firebase: Fetching data...");
    Analytics::Event({Name(EventType::Firebase), Name(FirebaseEnum::FetchData)});
    m_RemoteConfigFetchCallBack = std::move(remoteConfigFetchCallBack);
    MainThreadExecuter::Instance();   // the answer may come from a worker thread, which cannot make it
    // The closures capture a raw `this`, so they also carry a weak token that expires with the
    // wrapper. It is tested inside the main-thread step, just before use, and not when the service
    // answers.
    std::weak_ptr<bool> alive = alive_;
    // An age of zero seconds accepts no cached values, so the service is asked for fresh ones.
    RemoteConfigService::DefaultInstance().FetchAsync(std::chrono::seconds(0), [this, alive](TaskOutcome outcome) {
        MainThreadExecuter::executeInUpdate([this, alive, outcome] {
            if (alive.lock()) FetchComplete(outcome);
        });
    });
}

void FireBaseRemoteConfig::FetchComplete(TaskOutcome outcome) {
    Debug::Log("Firebase: FetchComplete");
    // The task outcome only chooses a log line; what happens next depends on LastFetchStatus
    // below.
    if (outcome == TaskOutcome::Canceled)
        Debug::Log("Firebase: Fetch canceled.");
    else if (outcome == TaskOutcome::Faulted)
        Debug::Log("Firebase: Fetch encountered an error.");
    else
        Debug::Log("Firebase: Fetch completed successfully!");

    RemoteConfigService& remote = RemoteConfigService::DefaultInstance();
    ConfigInfo info = remote.Info();
    Debug::Log(std::string("Firebase LastFetchStatus: ") + Name(info.LastFetchStatus));
    // Index 2 marks the third word, so two events go out: the first three words joined, then all
    // four with the status.
    Analytics::Event({Name(EventType::Firebase), Name(FirebaseEnum::FetchData), Name(FirebaseEnum::FetchComplete),
                      Name(info.LastFetchStatus)},
                     {2});

    switch (info.LastFetchStatus) {
        case LastFetchStatus::Success: {
            std::weak_ptr<bool> alive = alive_;
            // Fetched values are not readable until activated, so Success is answered only after
            // this step. The fetch time is copied into the closure because `info` is gone by then.
            remote.ActivateAsync([this, alive, fetchTime = info.FetchTime](bool) {
                MainThreadExecuter::executeInUpdate([this, alive, fetchTime] {
                    if (!alive.lock()) return;
                    Debug::Log("Firebase: Remote data loaded and ready (last fetch time " + TimeText(fetchTime) + ").");
                    Answer(LastFetchStatus::Success);
                });
            });
            break;
        }
        case LastFetchStatus::Failure:
            if (info.LastFetchFailureReason == FetchFailureReason::Throttled)
                Debug::Log("Firebase: Fetch throttled until " + TimeText(info.ThrottledEndTime));
            else if (info.LastFetchFailureReason == FetchFailureReason::Error)
                Debug::Log("Firebase: Fetch failed for unknown reason");
            Answer(LastFetchStatus::Failure);
            break;
        case LastFetchStatus::Pending:
            Debug::Log("Firebase: Latest Fetch call still pending.");
            Answer(LastFetchStatus::Pending);
            break;
    }
}

void FireBaseRemoteConfig::Answer(LastFetchStatus status) {
    if (m_RemoteConfigFetchCallBack) m_RemoteConfigFetchCallBack(status);
}

std::optional<std::string> FireBaseRemoteConfig::GetValue(const std::string& key,
                                                          const std::optional<std::string>& defaultValue) {
    // Reports the two-word name first, then the name with the key added, so reads can be counted
    // in total and by key.
    Analytics::Event({Name(EventType::Firebase), Name(FirebaseEnum::GetValue), key}, {1});
    m_Key = key;
    std::optional<std::string> value = RemoteConfigService::DefaultInstance().GetValue(key);
    // An empty remote text counts as absent: with "" stored and a default of "a", the result is
    // "a". Without a default the result is nullopt, which the log line shows as empty.
    std::optional<std::string> result = value && !value->empty() ? value : defaultValue;
    Debug::Log("Firebase: Fetching Data: " + result.value_or(""));
    return result;
}
