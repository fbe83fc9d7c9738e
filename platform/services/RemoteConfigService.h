#pragma once
// The remote-configuration SDK on the desktop. A fetch reads a JSON object of key → text from
// the configured source (an http(s) address, or a file; see ServiceSettings) into the fetched
// set; activation makes the fetched set the one that lookups read.
//
// Fetches answer asynchronously, from the web worker's completion on the main loop or from the
// services' thread; callers move the answer to their own thread. Thread-safe.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
// How a fetch operation ended: Faulted when the fetch failed.
enum class TaskOutcome { Completed = 0, Faulted = 1, Canceled = 2 };

const char* Name(LastFetchStatus status);
const char* Name(FetchFailureReason reason);

struct ConfigInfo {
    using Clock = std::chrono::system_clock;
    ::LastFetchStatus LastFetchStatus = ::LastFetchStatus::Success;
    ::FetchFailureReason LastFetchFailureReason = ::FetchFailureReason::Invalid;
    Clock::time_point ThrottledEndTime{};
    Clock::time_point FetchTime{};   // of the last successful fetch
};

class RemoteConfigService {
public:
    static RemoteConfigService& DefaultInstance();

    // Where fetches read from (the settings' source until set).
    std::string Source() const;
    void Source(std::string source);
    void MinimumFetchInterval(std::chrono::duration<double> interval);

    // Fetches anew unless the last successful fetch is younger than `cacheExpiration`.
    // While a fetch runs, another one ends at once with the status Pending; one that comes
    // sooner than the minimum interval after the last fetch fails as Throttled.
    void FetchAsync(std::chrono::duration<double> cacheExpiration, std::function<void(TaskOutcome)> done);
    ConfigInfo Info() const;
    // Makes the fetched values the active ones; `done` gets whether anything was fetched.
    void ActivateAsync(std::function<void(bool)> done);
    // The active value of `key` as text; none when absent.
    std::optional<std::string> GetValue(const std::string& key) const;

    // Forgets every value and status and goes back to the settings (tests, a new session).
    void Reset();

    using Values = std::map<std::string, std::string>;
    // A fetched document: a JSON object of key → text (a value that is not text keeps its
    // JSON form); none, with a warning, for anything else or one nested too deep.
    static std::optional<Values> ParseValues(const std::string& text);

private:
    RemoteConfigService();
    void Finish(uint64_t generation, std::optional<Values> values, const std::function<void(TaskOutcome)>& done);
    void ReadSource(const std::string& source, std::function<void(std::optional<Values>)> then);

    mutable std::mutex mutex_;
    std::string source_;
    std::chrono::duration<double> minimumInterval_{0};
    ConfigInfo info_;
    uint64_t generation_ = 0;   // a Reset makes the answers of earlier fetches stale
    bool fetching_ = false;
    std::optional<std::chrono::steady_clock::time_point> lastAttempt_;
    std::optional<std::chrono::steady_clock::time_point> lastSuccess_;
    Values fetched_;
    bool hasFetched_ = false;
    Values active_;
};
