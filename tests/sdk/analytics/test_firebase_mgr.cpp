/*
 * Runs the Firebase start-up with a dependency answer that the test can choose, and follows what
 * each answer sets off. Init starts the check, and its result is handled in a later main-thread
 * frame, so the tests pump until a flag or a callback changes. FirebaseInitialized means only that
 * an answer came, and it releases the held event names. FirebaseInitializedAvailable means that
 * the answer was good.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DependencyCheck.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FireBaseMgr.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
using Names = std::vector<std::string>;

class FireBaseMgrTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        mgr = FireBaseMgr::Instance();
    }
    std::shared_ptr<FireBaseMgr> mgr;
    bool Answered() { return Pump([&] { return mgr->FirebaseInitialized; }); }
};

TEST_F(FireBaseMgrTest, AvailableSetsUpCollectionAndReleasesHeldNames) {
    LogCapture log;
    Analytics::Event("Early");
    // Starting from 5 seconds shows that the 30 minutes found later were set by the start-up and
    // were not there already.
    AnalyticsService::SetSessionTimeoutDuration(std::chrono::seconds(5));
    mgr->Init(nullptr);
    EXPECT_TRUE(log.Contains("Firebase: Initialize"));
    // The answer comes from a worker thread but is handled on the main thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(mgr->FirebaseInitialized);

    ASSERT_TRUE(Answered());
    EXPECT_TRUE(mgr->FirebaseInitializedAvailable);
    EXPECT_TRUE(log.Contains("Firebase: Available"));
    EXPECT_TRUE(log.Contains("Firebase: Initialize Analytics"));
    EXPECT_EQ(AnalyticsService::SessionTimeoutDuration(), std::chrono::minutes(30));
    EXPECT_TRUE(Analytics::EventList.empty());
    driver.Step();
    Names delivered = Delivered();
    // The range below needs three elements, so a shorter list must stop the test here. Further
    // names may follow and are not compared.
    ASSERT_GE(delivered.size(), 3u);
    EXPECT_EQ(Names(delivered.begin(), delivered.begin() + 3),
              (Names{"Early", "InitSDK_InitFirebase", "InitSDK_InitFirebase_Available"}));
}

TEST_F(FireBaseMgrTest, AvailableStartsTheRemoteFetchForTheHandler) {
    // The file has to exist before Init, because the fetch starts without further action once the
    // check succeeds.
    WriteDataFile("remote_config.json", R"({"SelfGamesConfig": "<GamesConfig/>"})");
    std::vector<LastFetchStatus> statuses;
    mgr->Init([&](LastFetchStatus s) { statuses.push_back(s); });
    ASSERT_TRUE(Pump([&] { return !statuses.empty(); }));
    EXPECT_EQ(statuses, std::vector<LastFetchStatus>{LastFetchStatus::Success});
    EXPECT_EQ(mgr->FireBaseRemoteConfig.GetValue("SelfGamesConfig"), "<GamesConfig/>");
}

TEST_F(FireBaseMgrTest, UnavailableStillReleasesNamesAndFetchesNothing) {
    DependencyCheck::Answer(DependencyStatus::UnavailableMissing);
    LogCapture log;
    bool fetched = false;
    mgr->Init([&](LastFetchStatus) { fetched = true; });
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(mgr->FirebaseInitializedAvailable);
    EXPECT_TRUE(log.Contains("Firebase: Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(log.Contains("Firebase: Initialize Analytics"));
    // The extra frames give a fetch started by mistake the time to show itself.
    driver.Step(3);
    EXPECT_EQ(Delivered(), (Names{"InitSDK_InitFirebase", "InitSDK_InitFirebase_UnavailableMissing"}));
    EXPECT_FALSE(fetched);
    EXPECT_FALSE(log.Contains("Firebase: Fetching data..."));
}

TEST_F(FireBaseMgrTest, InitChecksAgainOnlyAfterAFailedCheck) {
    DependencyCheck::Answer(DependencyStatus::UnavailableOther);
    LogCapture log;
    mgr->Init(nullptr);
    ASSERT_TRUE(Answered());
    DependencyCheck::Answer(DependencyStatus::Available);
    mgr->Init(nullptr);
    // Answered() would return at once here, since the first, failed check has already set
    // FirebaseInitialized.
    ASSERT_TRUE(Pump([&] { return mgr->FirebaseInitializedAvailable; }));
    // The search text also matches "Firebase: Initialize Analytics", which is written only after
    // the good answer: 2 + 1 = 3.
    EXPECT_EQ(log.Count("Firebase: Initialize"), 2 + 1);   // two starts and the analytics set-up
    mgr->Init(nullptr);
    EXPECT_EQ(log.Count("Firebase: Initialize"), 3);
}
}  // namespace
