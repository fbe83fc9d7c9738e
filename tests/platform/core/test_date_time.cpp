// Local date-times: the text form a scripted run sets "now" with, the day arithmetic the
// daily sign-in relies on, and a pinned "now" that runs on with real time.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "tests/support/EngineFixture.h"

namespace {
TEST(DateTimeTest, ReadsOnlyRealMomentsInItsTextForm) {
    DateTime d;
    ASSERT_TRUE(DateTime::Parse("2028-02-29T23:59:58", d));
    EXPECT_EQ(d, (DateTime{2028, 2, 29, 23, 59, 58}));
    EXPECT_EQ(d.ToString(), "2028-02-29T23:59:58");
    // A space may stand in for the T between date and time.
    EXPECT_TRUE(DateTime::Parse("2027-01-01 00:00:00", d));
    for (const char* bad : {"2027-02-29T10:00:00", "2027-13-01T10:00:00", "2027-04-31T10:00:00", "2027-01-01T24:00:00",
                            "2027-01-01T10:61:00", "2027-01-01", "2027-01-01T10:00:00Z", "tomorrow"})
        EXPECT_FALSE(DateTime::Parse(bad, d)) << bad;
}

// The count comes from elapsed time, not from calendar dates, so crossing midnight is not enough
// to make a day.
TEST(DateTimeTest, WholeDaysAreTruncatedTowardZeroAcrossMonthsAndYears) {
    struct Case {
        DateTime from, to;
        int64_t days;
    };
    // The first pair is two minutes apart over midnight, so 0. The third falls one second short of
    // two days, so 1. The last goes back 12 hours and 1 minute and gives 0, where rounding down
    // would give -1.
    const Case cases[] = {
        {{2027, 3, 5, 23, 59, 0}, {2027, 3, 6, 0, 1, 0}, 0},
        {{2027, 3, 5, 10, 0, 0}, {2027, 4, 5, 10, 0, 0}, 31},
        {{2027, 12, 31, 12, 0, 0}, {2028, 1, 2, 11, 59, 59}, 1},
        {{2027, 3, 6, 0, 1, 0}, {2027, 3, 5, 0, 0, 0}, -1},
        {{2027, 3, 6, 0, 1, 0}, {2027, 3, 5, 12, 0, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.to.DaysSince(c.from), c.days) << c.from.ToString() << " " << c.to.ToString();
    EXPECT_EQ((DateTime{2027, 12, 31, 23, 59, 30}).AddSeconds(45), (DateTime{2028, 1, 1, 0, 0, 15}));
}

class PinnedNowTest : public EngineTest {
protected:
    // The pin is set through static calls and not held by the fixture, so it is dropped here to
    // keep it from reaching later tests.
    void TearDown() override {
        DateTime::ResetNow();
        EngineTest::TearDown();
    }
};

TEST_F(PinnedNowTest, APinnedNowRunsOnWithRealTime) {
    // One second before midnight, so the two seconds run below must carry into the next day and
    // read 00:00:01.
    DateTime::SetNow({2027, 3, 5, 23, 59, 59});
    EXPECT_EQ(DateTime::Now(), (DateTime{2027, 3, 5, 23, 59, 59}));
    driver.RunFor(2.0);
    EXPECT_EQ(DateTime::Now(), (DateTime{2027, 3, 6, 0, 0, 1}));
}
}  // namespace
