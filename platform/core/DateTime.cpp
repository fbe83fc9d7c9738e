/*
 * Converts between calendar fields and a count of seconds, and tells the current time through a
 * replaceable provider. Date arithmetic goes through that count and back into fields. Now calls
 * the stored provider when there is one and reads the system clock otherwise; SetNow installs a
 * provider that adds the engine's elapsed real time to a fixed moment.
 */
#include "platform/core/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/core/Time.h"

namespace {
constexpr int64_t kDay = 86400;

std::function<DateTime()>& Provider() {
    static std::function<DateTime()> provider;
    return provider;
}

DateTime SystemNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Rounds toward negative infinity where plain division rounds toward zero: -1 / 86400 is 0, and
// the remainder with differing signs takes it to -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t DateTime::Seconds() const {
    using namespace std::chrono;
    const sys_days days{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}};
    return static_cast<int64_t>(days.time_since_epoch().count()) * kDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    using namespace std::chrono;
    // Flooring keeps rest within 0 … 86399 before 1970 too: -1 gives day -1 and rest 86399, which
    // is 1969-12-31 23:59:59.
    const int64_t days = FloorDiv(seconds, kDay);
    const int64_t rest = seconds - days * kDay;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return DateTime{static_cast<int32_t>(static_cast<int>(ymd.year())), static_cast<int32_t>(static_cast<unsigned>(ymd.month())),
                    static_cast<int32_t>(static_cast<unsigned>(ymd.day())), static_cast<int32_t>(rest / 3600),
                    static_cast<int32_t>(rest / 60 % 60), static_cast<int32_t>(rest % 60)};
}

// Counts full 86400-second spans, not midnights crossed: 23:59 to 00:01 the next day is 120
// seconds, so 0.
int64_t DateTime::DaysSince(const DateTime& earlier) const { return (Seconds() - earlier.Seconds()) / kDay; }

std::string DateTime::ToString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
    DateTime d;
    char sep = 0;
    int used = 0;
    // %n records the characters consumed without adding to the 7 conversions; comparing it with
    // the length rejects trailing text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &d.year, &d.month, &d.day, &sep, &d.hour, &d.minute,
                    &d.second, &used) != 7 ||
        static_cast<size_t>(used) != text.size() || (sep != 'T' && sep != ' '))
        return false;
    if (d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 || d.second < 0 || d.second > 59) return false;
    const std::chrono::year_month_day ymd{std::chrono::year{d.year}, std::chrono::month{static_cast<unsigned>(d.month)},
                                          std::chrono::day{static_cast<unsigned>(d.day)}};
    if (d.month < 1 || d.day < 1 || !ymd.ok()) return false;
    // Written only after every check, so a failed parse leaves the caller's value alone.
    out = d;
    return true;
}

DateTime DateTime::Now() { return Provider() ? Provider()() : SystemNow(); }

void DateTime::SetNow(const DateTime& at) {
    const double from = Time::realtimeSinceStartupAsDouble();
    SetNowProvider([at, from] {
        // Real time below `from`, as after an engine clock reset, counts as zero, so the result
        // never falls before `at`.
        const auto elapsed = static_cast<int64_t>(Time::realtimeSinceStartupAsDouble() - from);
        return at.AddSeconds(elapsed > 0 ? elapsed : 0);
    });
}

void DateTime::SetNowProvider(std::function<DateTime()> provider) { Provider() = std::move(provider); }

void DateTime::ResetNow() { Provider() = nullptr; }
