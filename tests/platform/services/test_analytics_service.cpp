/*
 * Checks that a logged event ends up in two places, the in-memory list of names and a file with
 * one JSON object per line. The tests log through the static AnalyticsService and read the file
 * back with Lines; the fixture clears both the record and the settings in between.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/platform/services/ServiceTest.h"

namespace {
class AnalyticsServiceTest : public ServiceTest {
protected:
    // Parses the log file line by line. A line that is not valid JSON throws and fails the test,
    // and a file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(AnalyticsService::LogFile());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsServiceTest, EachEventIsAJsonLineInTheDataFolderAndInTheRecord) {
    AnalyticsService::LogEvent("InitSDK");
    // The braces make the argument exactly int64_t, so the integer overload is chosen without
    // ambiguity.
    AnalyticsService::LogEvent("level_end", "score", int64_t{1200});
    AnalyticsService::LogEvent("speed", "kmh", 181.5);
    AnalyticsService::LogEvent("car", "name", std::string("Falcon"));
    AnalyticsService::LogEvent("run", {{"map", int64_t{2}}, {"mode", std::string("Timer")}});

    EXPECT_EQ(AnalyticsService::LogFile(), (dataDir / "analytics_events.jsonl").string());
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["name"], "InitSDK");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_GT(lines[0]["time"].get<int64_t>(), 0);
    EXPECT_EQ(lines[1]["parameters"]["score"], 1200);
    EXPECT_EQ(lines[2]["parameters"]["kmh"], 181.5);
    EXPECT_EQ(lines[3]["parameters"]["name"], "Falcon");
    // JSON objects compare by key and value, so the order in which the parameters were written
    // does not matter.
    EXPECT_EQ(lines[4]["parameters"], (nlohmann::json{{"map", 2}, {"mode", "Timer"}}));
    EXPECT_EQ(AnalyticsService::EventNames(), (std::vector<std::string>{"InitSDK", "level_end", "speed", "car", "run"}));
}

TEST_F(AnalyticsServiceTest, NothingIsKeptWhileCollectionIsOff) {
    AnalyticsService::SetAnalyticsCollectionEnabled(false);
    AnalyticsService::LogEvent("dropped");
    // Collection is switched back on before the second event, which shows that the first one was
    // discarded and not held back for later.
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AnalyticsService::LogEvent("kept");
    EXPECT_EQ(AnalyticsService::EventNames(), std::vector<std::string>{"kept"});
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsServiceTest, TextThatIsNotUtf8IsWrittenReplaced) {
    // The bytes 0xff and 0xfe never occur in valid UTF-8, and nlohmann::json by default throws
    // when asked to dump such a string.
    AnalyticsService::LogEvent("HttpDownload_Failed_\xff\xfe");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 is a starts-with test. Only the readable prefix is compared, so the
    // form of the replacement is left open.
    EXPECT_EQ(lines[0]["name"].get<std::string>().rfind("HttpDownload_Failed_", 0), 0u);
}
}  // namespace
