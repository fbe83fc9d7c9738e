/*
 * Fetches remote values from a data file or a local web server, and checks the status, log lines
 * and event names that result. FetchDataAsync answers through its callback in a later frame, so
 * Fetch() pumps until a new status arrives. GetValue then reads the values that a successful fetch
 * has activated. Init is not called here, so reported names stay in EventList, where the tests
 * read them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/services/RemoteConfigService.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FireBaseMgr.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
using Names = std::vector<std::string>;

class RemoteConfigTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        mgr = FireBaseMgr::Instance();
    }
    std::shared_ptr<FireBaseMgr> mgr;
    FireBaseRemoteConfig& remote() { return mgr->FireBaseRemoteConfig; }
    std::vector<LastFetchStatus> statuses;
    FireBaseRemoteConfig::FetchCallBack Record() {
        return [this](LastFetchStatus s) { statuses.push_back(s); };
    }
    void Fetch() {
        // Statuses pile up when a test fetches more than once, so the wait is for growth, not for
        // a non-empty list. A failed assertion leaves only this helper, not the test that called
        // it.
        size_t before = statuses.size();
        remote().FetchDataAsync(Record());
        ASSERT_TRUE(Pump([&] { return statuses.size() > before; }));
    }
};

TEST_F(RemoteConfigTest, SuccessfulFetchActivatesTheValuesBeforeAnswering) {
    WriteDataFile("remote_config.json", R"({"SelfGamesConfig": "<GamesConfig/>", "Blank": ""})");
    LogCapture log;
    Fetch();
    EXPECT_EQ(statuses, std::vector<LastFetchStatus>{LastFetchStatus::Success});
    for (const char* line : {"Firebase: Fetching data...", "Firebase: FetchComplete", "Firebase: Fetch completed successfully!",
                             "Firebase LastFetchStatus: Success", "Firebase: Remote data loaded and ready (last fetch time "})
        EXPECT_TRUE(log.Contains(line)) << line;
    // 40 units: the status name loses its last letter, as every name that long does.
    EXPECT_EQ(Analytics::EventList, (Names{"Firebase_FetchData", "Firebase_FetchData_FetchComplete",
                                           "Firebase_FetchData_FetchComplete_Succes"}));

    // Clearing here separates the names sent by GetValue from those of the fetch.
    Analytics::EventList.clear();
    EXPECT_EQ(remote().GetValue("SelfGamesConfig"), "<GamesConfig/>");
    EXPECT_EQ(Analytics::EventList, (Names{"Firebase_GetValue", "Firebase_GetValue_SelfGamesConfig"}));
    EXPECT_TRUE(log.Contains("Firebase: Fetching Data: <GamesConfig/>"));
    EXPECT_EQ(remote().LastKey(), "SelfGamesConfig");
}

TEST_F(RemoteConfigTest, EmptyOrMissingValuesGiveTheDefault) {
    WriteDataFile("remote_config.json", R"({"Blank": ""})");
    Fetch();
    // A key that is present but empty counts as missing. With no default given, the result is
    // nullopt, not an empty string.
    EXPECT_EQ(remote().GetValue("Blank", "fallback"), "fallback");
    EXPECT_EQ(remote().GetValue("Absent", "fallback"), "fallback");
    EXPECT_EQ(remote().GetValue("Absent"), std::nullopt);
}

TEST_F(RemoteConfigTest, FailuresAnswerFailureWithTheirReason) {
    LogCapture log;
    Fetch();   // no source file
    EXPECT_EQ(statuses.back(), LastFetchStatus::Failure);
    EXPECT_TRUE(log.Contains("Firebase: Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Firebase: Fetch failed for unknown reason"));
    // "Failure" has seven letters like "Success", so this name also reaches 33 + 7 = 40 units and
    // loses its last letter.
    EXPECT_EQ(Analytics::EventList.back(), "Firebase_FetchData_FetchComplete_Failur");

    // A readable source is in place now, so this second failure comes from the one-hour interval
    // and not from a missing file.
    WriteDataFile("remote_config.json", "{}");
    RemoteConfigService::DefaultInstance().MinimumFetchInterval(std::chrono::hours(1));
    Fetch();
    EXPECT_EQ(statuses.back(), LastFetchStatus::Failure);
    EXPECT_TRUE(log.Contains("Firebase: Fetch throttled until "));
}

TEST_F(RemoteConfigTest, AFetchWhileAnotherRunsAnswersPending) {
    // The server's thread reads this flag while the test sets it, hence the atomic. It is declared
    // before the server so that it outlives it.
    std::atomic<bool> release{false};
    LoopbackServer web;
    web.server.Get("/config", [&](const httplib::Request&, httplib::Response& res) {
        // The wait is bounded at 1000 × 5 ms, about 5 seconds, so the request ends even if the
        // test stops before setting the flag.
        for (int i = 0; i < 1000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content(R"({"SelfGamesConfig": "remote"})", "application/json");
    });
    web.Start();
    RemoteConfigService::DefaultInstance().Source(web.Url("/config"));
    LogCapture log;

    remote().FetchDataAsync(Record());
    // The first fetch is held up in the server, so the second is answered first, with Pending.
    // Once released, the first still completes normally and becomes the second status.
    remote().FetchDataAsync(Record());
    ASSERT_TRUE(Pump([&] { return !statuses.empty(); }));
    EXPECT_EQ(statuses, std::vector<LastFetchStatus>{LastFetchStatus::Pending});
    EXPECT_TRUE(log.Contains("Firebase: Latest Fetch call still pending."));

    release = true;
    ASSERT_TRUE(Pump([&] { return statuses.size() == 2; }));
    EXPECT_EQ(statuses.back(), LastFetchStatus::Success);
    EXPECT_EQ(remote().GetValue("SelfGamesConfig"), "remote");
}
}  // namespace
