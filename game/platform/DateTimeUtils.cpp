/*
 * Converts between calendar fields, Unix seconds, the system clock, text and tick counts. The tick
 * count is the common form: FromCivil builds it from a checked date, and Parse goes through
 * FromCivil before it adds the fraction and takes off the offset. Format turns ticks back into
 * text. Day arithmetic is left to the chrono calendar, whose day 0 is 1970-01-01, so TicksTo1970
 * links the two scales. The functions keep no state of their own, but ToUniversal and
 * LocalStandardOffsetHours depend on the device's time zone.
 */
#include "game/platform/DateTimeUtils.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace game {
namespace {

using namespace std::chrono;

// Succeeds only when exactly `count` ASCII digits stand at `at`; a shorter text or a sign fails.
// `out` is written after the last digit is accepted, so a failed call leaves it as it was.
bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    if (at + count > s.size()) return false;
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

std::optional<DateTime> DateTimeUtils::FromCivil(int year, int month, int day, int hour, int minute,
                                                 int second, DateTimeKind kind) {
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The chrono type can hold a date that does not exist, so it must be checked before sys_days:
    // 2023-02-29 stops here, 2024-02-29 passes.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = sys_days(date).time_since_epoch().count();
    // 1970-01-02 00:00:01 has days = 1, so it lies 864000000000 + 10000000 ticks after
    // TicksTo1970. The hour is widened first so that the whole sum is 64-bit before it is scaled
    // to ticks.
    const std::int64_t ticks =
        TicksTo1970 + days * TicksPerDay +
        (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
    return DateTime{ticks, kind};
}

DateTime DateTimeUtils::FromUnixSeconds(std::int64_t seconds) {
    return DateTime{TicksTo1970 + seconds * TicksPerSecond, DateTimeKind::Utc};
}

DateTime DateTimeUtils::UtcNow() {
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 ns, so dividing the nanoseconds by 100 gives ticks and drops the rest.
    return DateTime{TicksTo1970 + since / 100, DateTimeKind::Utc};
}

DateTime DateTimeUtils::AddSeconds(DateTime time, std::int64_t seconds) {
    time.ticks += seconds * TicksPerSecond;
    return time;
}

std::optional<DateTime> DateTimeUtils::Parse(std::string_view s) {
    // Outside input: every position is checked before it is read.
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The order matters: the length test has to come before s[4] and s[7] are read, and
    // short-circuiting keeps those reads inside the text.
    if (!Digits(s, 0, 4, year) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, month) ||
        s[7] != '-' || !Digits(s, 8, 2, day))
        return std::nullopt;
    size_t at = 10;
    std::int64_t fractionTicks = 0;
    if (at < s.size() && (s[at] == 'T' || s[at] == ' ')) {
        ++at;
        if (!Digits(s, at, 2, hour) || at + 2 >= s.size() || s[at + 2] != ':' ||
            !Digits(s, at + 3, 2, minute))
            return std::nullopt;
        at += 5;
        // Seconds are optional, so "2024-03-20T20:25" is accepted with second 0.
        if (at < s.size() && s[at] == ':') {
            if (!Digits(s, at + 1, 2, second)) return std::nullopt;
            at += 3;
            if (at < s.size() && (s[at] == '.' || s[at] == ',')) {
                ++at;
                const size_t first = at;
                // The first digit is worth a tenth of a second: ".52" gives 5 * 1000000 + 2 *
                // 100000 = 5200000 ticks.
                std::int64_t scale = TicksPerSecond / 10;
                while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
                    fractionTicks += (s[at] - '0') * scale;  // digits past the seventh add nothing
                    scale /= 10;
                    ++at;
                }
                // A separator with no digit after it is refused.
                if (at == first) return std::nullopt;
            }
        }
    }
    auto time = FromCivil(year, month, day, hour, minute, second, DateTimeKind::Unspecified);
    if (!time) return std::nullopt;
    // FromCivil takes whole seconds, so the fraction is added to its result.
    time->ticks += fractionTicks;
    if (at == s.size()) return time;

    std::int64_t offsetMinutes = 0;
    if (s[at] == 'Z' || s[at] == 'z') {
        ++at;
    } else if (s[at] == '+' || s[at] == '-') {
        const int sign = s[at] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!Digits(s, at + 1, 2, oh)) return std::nullopt;
        at += 3;
        if (at < s.size() && s[at] == ':') ++at;
        if (at < s.size()) {
            if (!Digits(s, at, 2, om)) return std::nullopt;
            at += 2;
        }
        if (oh > 14 || om > 59) return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    } else {
        return std::nullopt;
    }
    if (at != s.size()) return std::nullopt;
    // The offset is how far the written time runs ahead of UTC, so it is subtracted: 12:00+01:00
    // becomes 11:00 UTC, and 12:00-05:30 becomes 17:30.
    time->ticks -= offsetMinutes * 60 * TicksPerSecond;
    time->kind = DateTimeKind::Utc;
    return time;
}

DateTime DateTimeUtils::ToUniversal(DateTime time) {
    if (time.kind == DateTimeKind::Utc) return time;
    // The wall time read as if it were UTC, then moved by the zone's offset at that moment.
    const std::int64_t wallSeconds = (time.ticks - TicksTo1970) / TicksPerSecond;
    std::time_t guess = static_cast<std::time_t>(wallSeconds);
    std::tm local{};
    localtime_r(&guess, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included; for a zone two hours ahead,
    // 7200 seconds are taken off.
    time.ticks -= static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
    time.kind = DateTimeKind::Utc;
    return time;
}

std::string DateTimeUtils::Format(DateTime time) {
    // Both divisions give whole days, so the difference is the day number counted from 1970; it is
    // negative for earlier dates, which sys_days accepts.
    const std::int64_t days = time.ticks / TicksPerDay - TicksTo1970 / TicksPerDay;
    const std::int64_t inDay = time.ticks % TicksPerDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    const std::int64_t seconds = inDay / TicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld.%07lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  static_cast<long long>(inDay % TicksPerSecond));
    return text;
}

int DateTimeUtils::LocalStandardOffsetHours() {
    // tzset fills the global `timezone` from the environment, so it has to run before the read
    // below.
    tzset();
    // `timezone` is the standard offset in seconds west of UTC.
    const long eastSeconds = -timezone;
    return static_cast<int>(eastSeconds / 3600);
}

}  // namespace game
