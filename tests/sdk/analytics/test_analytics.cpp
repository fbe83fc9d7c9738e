/*
 * Checks how Analytics joins words into event names, limits their length, and holds or delivers
 * them. While FirebaseInitialized is false, names collect in EventList. The first report after it
 * turns true sends them ahead of itself through the main-thread queue, so a frame must run before
 * Delivered() shows them. The naming tests leave the flag alone and read EventList directly; the
 * delivery tests set it by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FireBaseMgr.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
using Names = std::vector<std::string>;

// Before the dependency check has answered every report is held, in order: the held list
// shows exactly what was reported.
class AnalyticsTest : public SdkTest {};

TEST_F(AnalyticsTest, ComposedNamesAreReportedAtTheMarkedWordsAndAtTheEnd) {
    struct Case {
        Names words;
        std::vector<int> startIn;
        Names reported;
    };
    // An index in startIn reports the name joined from the first word up to that one, and the full
    // name always comes last, once. With four words and {2}, words 0 to 2 go out first, then all
    // four. An empty last word still adds its underscore, and an empty list reports nothing even
    // with an index given.
    const Case cases[] = {
        {{"SelfAds", "ParsingXMLData", "Failed", "No root"},
         {2},
         {"SelfAds_ParsingXMLData_Failed", "SelfAds_ParsingXMLData_Failed_No root"}},
        {{"InitSDK", "InitFirebase"}, {}, {"InitSDK_InitFirebase"}},
        {{"AD", "Banner", "TriggerShow"}, {2}, {"AD_Banner_TriggerShow"}},   // the last index once
        {{"A", "B", "C"}, {0, 1}, {"A", "A_B", "A_B_C"}},
        {{"HttpDownload", "Failed", ""}, {1}, {"HttpDownload_Failed", "HttpDownload_Failed_"}},
        {{"Only"}, {0}, {"Only"}},
        {{}, {0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        Analytics::EventList.clear();
        Analytics::Event(c.words, c.startIn);
        EXPECT_EQ(Analytics::EventList, c.reported);
    }
}

TEST_F(AnalyticsTest, NamesOfFortyOrMoreUnitsKeepTheirFirstThirtyNine) {
    const std::string a39(39, 'a');
    struct Case {
        std::string name;
        std::string kept;
    };
    // Units are those of UTF-16, not bytes. With é the name is 38 + 1 = 39 units and fits, though
    // it has 40 bytes; with the emoji it is 38 + 2 = 40.
    const Case cases[] = {
        {a39, a39},
        {a39 + "b", a39},
        {std::string(38, 'a') + "\xC3\xA9", std::string(38, 'a') + "\xC3\xA9"},   // é: one unit
        // An emoji is two units: it would be split, so it is left out whole.
        {std::string(38, 'a') + "\xF0\x9F\x98\x80", std::string(38, 'a')},
        {"SelfAds_GetSelfAdsXMLDataVersion_Failed_Timeout", "SelfAds_GetSelfAdsXMLDataVersion_Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Analytics::CheckEventNameLength(c.name), c.kept);
    }
    Analytics::Event({"SelfAds", "GetSelfAdsXMLDataVersion", "Failed", "Timeout"}, {2});
    // The marked name is exactly 39 units long and the full one is cut back to the same text. Both
    // are reported, as equal names are not merged.
    EXPECT_EQ(Analytics::EventList, (Names{"SelfAds_GetSelfAdsXMLDataVersion_Failed",
                                           "SelfAds_GetSelfAdsXMLDataVersion_Failed"}));
}

TEST_F(AnalyticsTest, HeldNamesGoOutInOrderAheadOfTheFirstReportAfterTheCheck) {
    Analytics::Event("One");
    Analytics::Event("Two");
    Analytics::Event("Three");
    driver.Step(2);
    EXPECT_TRUE(Delivered().empty());

    FireBaseMgr::Instance()->FirebaseInitialized = true;
    Analytics::Event("Four");
    EXPECT_TRUE(Analytics::EventList.empty());
    EXPECT_TRUE(Delivered().empty());   // delivery runs on the main-thread queue
    driver.Step();
    EXPECT_EQ(Delivered(), (Names{"One", "Two", "Three", "Four"}));
}

TEST_F(AnalyticsTest, DisabledAnalyticsDropsNewNamesAndKeepsHeldOnes) {
    Analytics::Event("Held");
    FireBaseMgr::Instance()->FirebaseInitialized = true;
    Analytics::IsEnableAnalytics = false;
    Analytics::Event("Dropped");
    driver.Step();
    EXPECT_TRUE(Delivered().empty());
    // A report made while analytics is off neither joins the held names nor releases them, even
    // though the check has been answered.
    EXPECT_EQ(Analytics::EventList, Names{"Held"});

    Analytics::IsEnableAnalytics = true;
    Analytics::Event("Later");
    driver.Step();
    EXPECT_EQ(Delivered(), (Names{"Held", "Later"}));
}

TEST_F(AnalyticsTest, DeliveryLogsTheEventLineAndHandsTheSameNameToTheAnalyticsSdk) {
    FireBaseMgr::Instance()->FirebaseInitialized = true;
    LogCapture log;
    Analytics::Event({"Other", "Rate", "com.rushlane.game"});
    driver.Step();
    // The dots of the last word come out as underscores, both in the log and in the delivered
    // name.
    EXPECT_TRUE(log.Contains(" Event: Other_Rate_com_rushlane_game"));
    EXPECT_EQ(Delivered(), Names{"Other_Rate_com_rushlane_game"});
}
}  // namespace
