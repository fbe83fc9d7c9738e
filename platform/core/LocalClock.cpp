/*
 * Holds one process-wide set moment, as calendar seconds paired with the engine's real time when
 * it was set. Set stores that pair; Now adds the whole seconds elapsed since and turns the sum
 * back into fields, or reads the system's local time when nothing is set. Parse checks the shape,
 * then the numbers against the calendar, before it returns a value.
 */
#include "platform/core/LocalClock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"

namespace {
namespace chr = std::chrono;

// The set moment and the real time it was set at.
struct SetClock {
    bool set = false;
    int64_t seconds = 0;
    double realtimeAtSet = 0.0;
};

SetClock& Clock() {
    static SetClock clock;
    return clock;
}
}  // namespace

int64_t LocalDateTime::Seconds() const {
    const chr::sys_days date{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                             chr::day{static_cast<unsigned>(day)}};
    return static_cast<int64_t>(date.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t seconds) {
    // Division truncates toward zero, so a moment before 1970 can leave a negative rest, and a day
    // is borrowed to mend it: -1 gives days 0 and rest -1, then days -1 and rest 86399, the last
    // second of 1969.
    int64_t days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const chr::year_month_day ymd{chr::sys_days{chr::days{days}}};
    LocalDateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
    // Fixed width, digits only: sscanf alone would take signs and spaces.
    static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
    // sizeof counts the terminating null, hence the minus one: 19 characters. Equal lengths also
    // keep the index into kShape within bounds below.
    if (text.size() != sizeof(kShape) - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the shape accepts a digit and every other character only itself, so a space in
        // place of the T fails.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    LocalDateTime t;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second) != 6)
        return std::nullopt;
    const chr::year_month_day ymd{chr::year{t.year}, chr::month{static_cast<unsigned>(t.month)},
                                  chr::day{static_cast<unsigned>(t.day)}};
    // The time needs no lower bounds, since the shape admits no minus sign. ok() refuses month 0,
    // day 0 and days the month lacks, such as 2023-02-29.
    if (!ymd.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

std::string LocalDateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

LocalDateTime LocalClock::Now() {
    const SetClock& c = Clock();
    if (c.set) {
        // An engine reset restarts real time: the clock then stands at the set moment.
        const double elapsed = std::max(0.0, Time::realtimeSinceStartupAsDouble() - c.realtimeAtSet);
        // The cast drops the fraction: set to 12:00:00, the clock still reads 12:00:01 after 1.9
        // seconds.
        return LocalDateTime::FromSeconds(c.seconds + static_cast<int64_t>(elapsed));
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void LocalClock::Set(const LocalDateTime& now) {
    // Replaces the whole state, so setting again counts elapsed time from this call.
    Clock() = {true, now.Seconds(), Time::realtimeSinceStartupAsDouble()};
}

void LocalClock::Clear() { Clock() = {}; }
bool LocalClock::IsSet() { return Clock().set; }
