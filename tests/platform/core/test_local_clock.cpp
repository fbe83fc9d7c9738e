// The local date and time the game reads: parsing a set moment, and a set clock running
// on with the engine's real time.
#include <gtest/gtest.h>

#include "platform/core/LocalClock.h"
#include "tests/support/EngineFixture.h"

namespace {
class LocalClockTest : public EngineTest {
protected:
    // The set clock is static state that would outlive the test, so it is cleared even when an
    // expectation fails midway.
    void TearDown() override {
        LocalClock::Clear();
        EngineTest::TearDown();
    }
    // value() throws when the text does not parse, so a mistyped moment fails the test instead of
    // yielding a made-up date.
    static LocalDateTime At(const char* text) { return LocalDateTime::Parse(text).value(); }
};

TEST_F(LocalClockTest, OnlyARealDateAndTimeInTheFixedFormParses) {
    const LocalDateTime leap = At("2024-02-29T23:59:59");
    EXPECT_EQ(leap, (LocalDateTime{2024, 2, 29, 23, 59, 59}));
    EXPECT_EQ(leap.ToString(), "2024-02-29T23:59:59");
    // Field widths count as well as ranges: a one-digit month is refused, and so is "+024", which
    // fills four places but has a sign among them. A space in place of the T is refused too.
    for (const char* bad : {"2023-02-29T10:00:00", "2024-04-31T10:00:00", "2024-13-01T00:00:00", "2024-00-10T00:00:00",
                            "2024-01-01T24:00:00", "2024-01-01T00:60:00", "2024-01-01T00:00:60", "2024-01-01 00:00:00",
                            "2024-1-01T00:00:00", "+024-01-01T00:00:00", "2024-01-01T00:00:00Z", "2024-01-01", ""})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
}

TEST_F(LocalClockTest, ASetClockRunsOnWithRealTimeAcrossDaysMonthsAndYears) {
    struct Case {
        const char* set;
        double after;   // seconds of real time
        const char* reads;
    };
    // The 2.5 second case really ends at 00:00:00.5; the text form has whole seconds, so the half
    // is dropped.
    const Case cases[] = {
        {"2024-03-31T23:59:30", 45, "2024-04-01T00:00:15"},
        {"2024-02-28T23:59:59", 1, "2024-02-29T00:00:00"},
        {"2023-12-31T23:59:58", 2.5, "2024-01-01T00:00:00"},
        {"2025-06-15T10:30:05", 0, "2025-06-15T10:30:05"},
    };
    // The cases share one engine, so Set must count from the moment it is called: the second case
    // starts with 45 seconds already run.
    for (const Case& c : cases) {
        LocalClock::Set(At(c.set));
        EXPECT_TRUE(LocalClock::IsSet());
        driver.RunFor(c.after);
        EXPECT_EQ(LocalClock::Now().ToString(), c.reads) << c.set;
    }
    LocalClock::Clear();
    EXPECT_FALSE(LocalClock::IsSet());
    EXPECT_GT(LocalClock::Now().year, 2000) << "the system's clock again";
}

TEST_F(LocalClockTest, SecondsCountCalendarDaysWithLeapYears) {
    EXPECT_EQ(At("1970-01-01T00:00:00").Seconds(), 0);
    // 2024 has a 29 February between these dates, hence two days; the same span in 2023 below is
    // one.
    EXPECT_EQ(At("2024-03-01T00:00:00").Seconds() - At("2024-02-28T00:00:00").Seconds(), 2 * 86400);
    EXPECT_EQ(At("2023-03-01T00:00:00").Seconds() - At("2023-02-28T00:00:00").Seconds(), 86400);
    EXPECT_EQ(LocalDateTime::FromSeconds(At("2018-04-16T10:30:05").Seconds()).ToString(), "2018-04-16T10:30:05");
}
}  // namespace
