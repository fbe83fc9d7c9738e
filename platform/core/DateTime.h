#pragma once
// A local calendar date and time of day, to the second, and the game's one way to ask what
// time it is now. The clock is the system's local time unless something pins it: a test
// or a scripted run sets "now" to a moment of its choosing, and from there it runs on with
// the engine's real time (the virtual clock, in a headless run), so waits for midnight
// still see midnight come.
#include <cstdint>
#include <functional>
#include <string>

struct DateTime {
    int32_t year = 1970, month = 1, day = 1;     // month 1 … 12, day of month 1 … 31
    int32_t hour = 0, minute = 0, second = 0;    // 0 … 23, 0 … 59, 0 … 59

    // Seconds since 1970-01-01 00:00:00 of the same calendar: differences between two local
    // times are plain calendar arithmetic (no time zone or daylight saving jump in them).
    int64_t Seconds() const;
    static DateTime FromSeconds(int64_t seconds);
    // Whole days from `earlier` to this, truncated toward zero (negative when `earlier` is later).
    int64_t DaysSince(const DateTime& earlier) const;
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(Seconds() + seconds); }

    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToString() const;
    // Reads "YYYY-MM-DDTHH:MM:SS" (or with a space for the T); false on anything else,
    // including a day the month does not have.
    static bool Parse(const std::string& text, DateTime& out);

    bool operator==(const DateTime&) const = default;

    // The current local date and time.
    static DateTime Now();
    // Pins "now" to `at` from this moment on; it runs on with real time. Used by tests and
    // by scripted runs that need a given day.
    static void SetNow(const DateTime& at);
    // Any source of "now" (an empty function restores the system's local time).
    static void SetNowProvider(std::function<DateTime()> provider);
    // The system's local time again.
    static void ResetNow();
};
