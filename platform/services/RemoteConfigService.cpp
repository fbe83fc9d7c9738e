/*
 * Fetches a set of key and text pairs and serves lookups from the set last activated. FetchAsync
 * decides under the lock whether to read at all, ReadSource gets the document from the web or a
 * file, ParseValues turns it into a map, and Finish stores that as the fetched set. Lookups do not
 * see it until ActivateAsync copies it to the active set. mutex_ guards all of this state and is
 * not recursive, so callbacks run without it.
 */
#include "platform/services/RemoteConfigService.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/Debug.h"
#include "platform/core/OutsideJson.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServiceThread.h"
#include "platform/web/WebRequest.h"

namespace {
constexpr size_t kMaxDocumentBytes = 4u << 20;
}  // namespace

// A document nested too deep for the JSON form of its values to be printed safely is
// refused whole.
std::optional<RemoteConfigService::Values> RemoteConfigService::ParseValues(const std::string& text) {
    auto j = OutsideJson::Parse(text);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning("Firebase: the remote configuration is not a JSON object (or nests too deep)");
        return std::nullopt;
    }
    // A string is kept without its quotes and other values as JSON text: {"a":"x","b":3,"c":[1,2]}
    // gives x, 3 and [1,2]. An empty object is a valid, empty result, so activating it clears the
    // active values.
    std::map<std::string, std::string> values;
    for (auto& [key, value] : j.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

const char* Name(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Failure";
}

const char* Name(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid: return "Invalid";
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
    }
    return "Invalid";
}

RemoteConfigService& RemoteConfigService::DefaultInstance() {
    static RemoteConfigService instance;
    return instance;
}

RemoteConfigService::RemoteConfigService() { Reset(); }

void RemoteConfigService::Reset() {
    const ServiceSettings& settings = ServiceSettings::Get();
    std::lock_guard lock(mutex_);
    source_ = ServiceSettings::RemoteConfigSource();
    minimumInterval_ = std::chrono::duration<double>(settings.remoteConfigMinimumFetchIntervalSeconds);
    info_ = {};
    // A fetch still running carries the old number, so Finish drops its answer without calling its
    // callback. That lets fetching_ be cleared here and a new fetch start at once.
    ++generation_;
    fetching_ = false;
    lastAttempt_.reset();
    lastSuccess_.reset();
    fetched_.clear();
    hasFetched_ = false;
    active_.clear();
}

std::string RemoteConfigService::Source() const {
    std::lock_guard lock(mutex_);
    return source_;
}
void RemoteConfigService::Source(std::string source) {
    std::lock_guard lock(mutex_);
    source_ = std::move(source);
}
void RemoteConfigService::MinimumFetchInterval(std::chrono::duration<double> interval) {
    std::lock_guard lock(mutex_);
    minimumInterval_ = interval;
}

void RemoteConfigService::FetchAsync(std::chrono::duration<double> cacheExpiration,
                                     std::function<void(TaskOutcome)> done) {
    auto now = std::chrono::steady_clock::now();
    std::string source;
    uint64_t generation;
    {
        std::lock_guard lock(mutex_);
        // Completed only says that this call is over; info_ still reads Pending, and no values
        // need have arrived. The answer is posted because a callback run here would hold the lock,
        // and calling Info() from it would lock mutex_ twice.
        if (fetching_) {
            ServiceThread::Post([done] {
                if (done) done(TaskOutcome::Completed);
            });
            return;
        }
        // Counts from the last attempt, failed ones included, and is tested before the cache: with
        // a 60 s interval, a fetch 20 s after a success is throttled even if cacheExpiration is an
        // hour. ThrottledEndTime is then 40 s from now, on the wall clock; the comparison uses the
        // steady clock, which clock changes do not move.
        if (minimumInterval_.count() > 0 && lastAttempt_ && now - *lastAttempt_ < minimumInterval_) {
            info_.LastFetchStatus = LastFetchStatus::Failure;
            info_.LastFetchFailureReason = FetchFailureReason::Throttled;
            info_.ThrottledEndTime =
                ConfigInfo::Clock::now() +
                std::chrono::duration_cast<ConfigInfo::Clock::duration>(minimumInterval_ - (now - *lastAttempt_));
            ServiceThread::Post([done] {
                if (done) done(TaskOutcome::Faulted);
            });
            return;
        }
        // Only a success counts here, so after a failure the source is read again. An expiration
        // of 0 skips the cache.
        if (cacheExpiration.count() > 0 && lastSuccess_ && now - *lastSuccess_ < cacheExpiration) {
            info_.LastFetchStatus = LastFetchStatus::Success;
            ServiceThread::Post([done] {
                if (done) done(TaskOutcome::Completed);
            });
            return;
        }
        // Set under the same lock as the test above, so two threads cannot both start a fetch.
        fetching_ = true;
        lastAttempt_ = now;
        info_.LastFetchStatus = LastFetchStatus::Pending;
        source = source_;
        generation = generation_;
    }
    ReadSource(source, [this, generation, done](std::optional<Values> values) {
        Finish(generation, std::move(values), done);
    });
}

void RemoteConfigService::ReadSource(const std::string& source, std::function<void(std::optional<Values>)> then) {
    if (Application::IsWebLink(source)) {
        auto request = WebRequest::Get(source);
        request->maxBytes(kMaxDocumentBytes);
        request->Send([then](WebRequest& r) {
            then(r.result() == WebRequest::Result::Success ? ParseValues(r.text()) : std::nullopt);
        });
        return;
    }
    std::filesystem::path path(source);
    // An empty source stays empty, since joining it would name the folder itself; the job below
    // answers it with no values and no warning.
    if (!source.empty() && path.is_relative()) path = std::filesystem::path(Application::persistentDataPath()) / path;
    ServiceThread::Post([path, source, then] {
        if (source.empty()) return then(std::nullopt);
        std::string error;
        auto text = BoundedFile::Read(path.string(), kMaxDocumentBytes, &error);
        if (!text) Debug::LogWarning("Firebase: remote configuration not read: " + error);
        then(text ? ParseValues(*text) : std::nullopt);
    });
}

void RemoteConfigService::Finish(uint64_t generation, std::optional<Values> values,
                                 const std::function<void(TaskOutcome)>& done) {
    TaskOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        // Returns before touching fetching_, which may by now belong to a newer fetch.
        if (generation != generation_) return;
        fetching_ = false;
        if (values) {
            // Replaces the whole set: keys the new document lacks are gone after activation. A
            // failed fetch leaves both sets as they were.
            fetched_ = std::move(*values);
            hasFetched_ = true;
            lastSuccess_ = std::chrono::steady_clock::now();
            info_.LastFetchStatus = LastFetchStatus::Success;
            info_.LastFetchFailureReason = FetchFailureReason::Invalid;
            info_.FetchTime = ConfigInfo::Clock::now();
            outcome = TaskOutcome::Completed;
        } else {
            info_.LastFetchStatus = LastFetchStatus::Failure;
            info_.LastFetchFailureReason = FetchFailureReason::Error;
            outcome = TaskOutcome::Faulted;
        }
    }
    if (done) done(outcome);
}

ConfigInfo RemoteConfigService::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

// The switch happens before this returns, so GetValue sees the new values at once; only the answer
// comes later. A second call with no successful fetch in between answers false and changes
// nothing.
void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    bool activated;
    {
        std::lock_guard lock(mutex_);
        activated = hasFetched_;
        if (hasFetched_) {
            active_ = fetched_;
            hasFetched_ = false;
        }
    }
    ServiceThread::Post([done, activated] {
        if (done) done(activated);
    });
}

std::optional<std::string> RemoteConfigService::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}
