#pragma once
// The local date and time the game reads (the daily sign-in compares calendar days).
// It is the system's local time unless set: a set time then runs on with the engine's
// real time (in a headless run, the virtual clock), so a script that waits an hour sees
// an hour pass on the calendar as well.
#include <cstdint>
#include <optional>
#include <string>

// A civil date and time with no time zone: what a wall clock shows.
struct LocalDateTime {
    int year = 1970;
    int month = 1;    // 1 … 12
    int day = 1;      // 1 … 31
    int hour = 0;     // 0 … 23
    int minute = 0;   // 0 … 59
    int second = 0;   // 0 … 59

    // Seconds from 1970-01-01 00:00:00 to this moment, both read as the same zone.
    int64_t Seconds() const;
    static LocalDateTime FromSeconds(int64_t seconds);
    // "YYYY-MM-DDTHH:MM:SS", a real calendar date; nullopt for anything else.
    static std::optional<LocalDateTime> Parse(const std::string& text);
    std::string ToString() const;
    bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
public:
    static LocalDateTime Now();
    // From now on Now() reads `now`, advancing with real time from this call.
    static void Set(const LocalDateTime& now);
    // Back to the system's clock.
    static void Clear();
    static bool IsSet();
};
