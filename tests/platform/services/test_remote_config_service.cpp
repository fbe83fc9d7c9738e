/*
 * Takes the shared remote config service through fetching, activating and reading values, from a
 * file in the test's data folder or from a local web server. A fetch only brings the document in;
 * GetValue sees it after activation. Answers come by callback, possibly on another thread, so the
 * fixture collects the outcomes under a mutex and pumps until the awaited one has arrived. Besides
 * the outcome, the tests read Info(), which tells how the last fetch went and why it failed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

#include "tests/platform/services/ServiceTest.h"
#include "tests/platform/web/LoopbackServer.h"

namespace {
using namespace std::chrono_literals;

class RemoteConfigServiceTest : public ServiceTest {
protected:
    RemoteConfigService& remote = RemoteConfigService::DefaultInstance();
    std::vector<TaskOutcome> outcomes;   // written on whatever thread answers
    std::mutex mutex;
    // Waits for the list to grow past its earlier length, so it can be called several times in one
    // test and outcomes.back() is then the newest answer. The default of 0s rules out an answer
    // from the cache.
    void Fetch(std::chrono::duration<double> cache = 0s) {
        size_t before = Count();
        remote.FetchAsync(cache, [this](TaskOutcome o) {
            std::lock_guard lock(mutex);
            outcomes.push_back(o);
        });
        ASSERT_TRUE(Pump([&] { return Count() > before; }));
    }
    // Takes the lock because the waiting loop reads the size while a callback may be adding to the
    // list.
    size_t Count() {
        std::lock_guard lock(mutex);
        return outcomes.size();
    }
    void Activate() {
        // Atomic because the callback may set it from another thread while the loop below reads
        // it.
        std::atomic<bool> done{false};
        remote.ActivateAsync([&](bool) { done = true; });
        ASSERT_TRUE(Pump([&] { return done.load(); }));
    }
};

TEST_F(RemoteConfigServiceTest, FetchedValuesAreReadAfterActivation) {
    Write("remote_config.json", R"({"SelfGamesConfig": "<GamesConfig/>", "Version": 3, "Flags": {"a": true}})");
    Fetch();
    EXPECT_EQ(outcomes.back(), TaskOutcome::Completed);
    ConfigInfo info = remote.Info();
    EXPECT_EQ(info.LastFetchStatus, LastFetchStatus::Success);
    EXPECT_GT(info.FetchTime.time_since_epoch().count(), 0);
    // Fetched but not yet activated, so the value is still absent.
    EXPECT_EQ(remote.GetValue("SelfGamesConfig"), std::nullopt);
    Activate();
    EXPECT_EQ(remote.GetValue("SelfGamesConfig"), "<GamesConfig/>");
    EXPECT_EQ(remote.GetValue("Version"), "3");   // values that are not text keep their JSON form
    // The text is written afresh from the parsed value, so the space after the colon in the source
    // is gone.
    EXPECT_EQ(remote.GetValue("Flags"), R"({"a":true})");
    EXPECT_EQ(remote.GetValue("Absent"), std::nullopt);
}

TEST_F(RemoteConfigServiceTest, SourcesThatGiveNoObjectFailWithAnError) {
    // An empty file, valid JSON that is an array, and text that is no JSON at all: each has to
    // fail in the same way.
    for (const char* text : {"", "[1, 2]", "not json"}) {
        SCOPED_TRACE(text);
        Write("remote_config.json", text);
        Fetch();
        EXPECT_EQ(outcomes.back(), TaskOutcome::Faulted);
        EXPECT_EQ(remote.Info().LastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(remote.Info().LastFetchFailureReason, FetchFailureReason::Error);
    }
    // A missing file fails like an unusable one.
    std::filesystem::remove(dataDir / "remote_config.json");
    Fetch();
    EXPECT_EQ(outcomes.back(), TaskOutcome::Faulted);
}

// What lies in the data folder under the document's name is outside data: a folder, a
// device, a FIFO with no writer or a huge file fail the fetch at once, reading nothing
// past the size cap.
TEST_F(RemoteConfigServiceTest, ASourceThatIsNoPlainDocumentFailsWithoutReadingIt) {
    namespace fs = std::filesystem;
    const fs::path file = dataDir / "remote_config.json";
    // In order: a folder, a link to a device that never ends, a FIFO whose opening for reading
    // would wait for a writer, and a file of 4194305 bytes, one more than 4 MiB. The last one uses
    // the comma operator to create the file first, since resize_file needs it to exist.
    const std::function<void()> makes[] = {
        [&] { fs::create_directory(file); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [&] { fs::resize_file((std::ofstream(file), file), (4u << 20) + 1); },
    };
    for (size_t i = 0; i < std::size(makes); ++i) {
        SCOPED_TRACE(i);
        // Clears whatever the round before left, folder or not. A link is removed itself, not its
        // target.
        fs::remove_all(file);
        makes[i]();
        Fetch();
        EXPECT_EQ(outcomes.back(), TaskOutcome::Faulted);
    }
}

// A document nested 100 000 levels deep is refused, at every launch it is found again,
// instead of running the stack out when its values are put in text form.
TEST_F(RemoteConfigServiceTest, ADeeplyNestedDocumentIsRefused) {
    // The brackets balance, so this is well-formed JSON, and at about 200 KB it is far below the 4
    // MiB of the size test. Only its depth can be the reason for refusing it.
    const std::string deep = R"({"Flags": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (int launch = 0; launch < 2; ++launch) {
        Write("remote_config.json", deep);
        Fetch();
        EXPECT_EQ(outcomes.back(), TaskOutcome::Faulted);
        // Makes the next round start over as a new launch would, with the same file still in
        // place.
        remote.Reset();
    }
    Write("remote_config.json", R"({"Flags": [[[1]]]})");
    Fetch();
    Activate();
    EXPECT_EQ(remote.GetValue("Flags"), "[[[1]]]");
}

TEST_F(RemoteConfigServiceTest, AWebSourceIsFetchedOverHttp) {
    LoopbackServer web;
    web.server.Get("/rc", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"SelfGamesConfig": "from the web"})", "application/json");
    });
    web.server.Get("/down", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    web.Start();
    remote.Source(web.Url("/rc"));
    Fetch();
    Activate();
    EXPECT_EQ(remote.GetValue("SelfGamesConfig"), "from the web");
    // A changed source takes effect at the next fetch. The 503 answer must count as a failure.
    remote.Source(web.Url("/down"));
    Fetch();
    EXPECT_EQ(outcomes.back(), TaskOutcome::Faulted);
}

TEST_F(RemoteConfigServiceTest, FetchesTooCloseTogetherAreThrottled) {
    Write("remote_config.json", "{}");
    // The first fetch has none before it and goes through; the second comes well within the hour
    // and is refused.
    remote.MinimumFetchInterval(1h);
    Fetch();
    EXPECT_EQ(outcomes.back(), TaskOutcome::Completed);
    Fetch();
    EXPECT_EQ(outcomes.back(), TaskOutcome::Faulted);
    ConfigInfo info = remote.Info();
    EXPECT_EQ(info.LastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.LastFetchFailureReason, FetchFailureReason::Throttled);
    // Ten minutes of slack under the one-hour interval keep the check independent of how long the
    // test takes.
    EXPECT_GT(info.ThrottledEndTime, ConfigInfo::Clock::now() + 50min);
}

TEST_F(RemoteConfigServiceTest, ACachedFetchIsServedWithoutReadingTheSource) {
    Write("remote_config.json", R"({"k": "first"})");
    Fetch();
    Write("remote_config.json", R"({"k": "second"})");
    // The first result is younger than the hour allowed, so it is served again and the changed
    // file goes unread. The 0s fetch further down accepts no cached result and gets the new text.
    Fetch(1h);
    Activate();
    EXPECT_EQ(remote.GetValue("k"), "first");
    Fetch(0s);
    Activate();
    EXPECT_EQ(remote.GetValue("k"), "second");
}

TEST_F(RemoteConfigServiceTest, AFetchDuringAnotherEndsAtOnceAsPending) {
    // Declared before the server so that it is destroyed after it, as the handler reads it by
    // reference.
    std::atomic<bool> release{false};
    LoopbackServer web;
    web.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        // Holds the answer back until released, but for no more than 1000 × 5 ms, about 5 seconds,
        // so the handler ends even if the test never gets to release it.
        for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(5ms);
        res.set_content("{}", "application/json");
    });
    web.Start();
    remote.Source(web.Url("/slow"));
    // Given no callback, so the outcome waited for next can only be that of the second fetch.
    remote.FetchAsync(0s, nullptr);
    Fetch();
    EXPECT_EQ(outcomes.back(), TaskOutcome::Completed);
    EXPECT_EQ(remote.Info().LastFetchStatus, LastFetchStatus::Pending);
    release = true;
    // Once released, the first fetch finishes and its success replaces the pending status.
    ASSERT_TRUE(Pump([&] { return remote.Info().LastFetchStatus == LastFetchStatus::Success; }));
}
}  // namespace
