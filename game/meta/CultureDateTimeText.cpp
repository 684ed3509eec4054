/*
 * Converts date-times to and from text with the C library's locale functions. Each call looks the
 * locale up again from the environment and keeps nothing between calls; a null locale sends both
 * directions to the invariant form. Otherwise formatting and parsing share one pattern, so they
 * agree as long as the environment names the same locale.
 */
#include "game/meta/CultureDateTimeText.h"

#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace game {
namespace {

using namespace std::chrono;

struct Civil {
    int year, month, day, hour, minute, second;
};

Civil ToCivil(DateTime time) {
    // Each side is divided before subtracting, so an hour before 1970 gives day -1; dividing the
    // difference would truncate it to 0.
    const int64_t days = time.ticks / DateTimeUtils::TicksPerDay -
                         DateTimeUtils::TicksTo1970 / DateTimeUtils::TicksPerDay;
    // Evaluated left to right: the ticks within the day, then whole seconds. 73520 seconds split
    // below into 20:25:20.
    const int64_t seconds = time.ticks % DateTimeUtils::TicksPerDay / DateTimeUtils::TicksPerSecond;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()),          static_cast<int>(unsigned(date.month())),
            static_cast<int>(unsigned(date.day())), static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60),    static_cast<int>(seconds % 60)};
}

bool IsInvariantName(const std::string& name) {
    return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// The culture's time-and-date locale, or none for the invariant culture.
struct LocaleDeleter {
    void operator()(locale_t l) const { freelocale(l); }
};
using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

Locale CultureLocale() {
    const std::string name = CultureDateTimeText::CultureName();
    if (IsInvariantName(name)) return nullptr;
    // newlocale returns null for a name the system lacks, which callers treat like the invariant
    // culture.
    return Locale(newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr)));
}

std::string GeneralPattern(locale_t locale) {
    return std::string(nl_langinfo_l(D_FMT, locale)) + " " + nl_langinfo_l(T_FMT, locale);
}

bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    // Checked before any indexing. Unlike the library's number parsing, signs and blanks are
    // refused; on failure `out` may hold a partial value.
    if (at + count > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string CultureDateTimeText::CultureName() {
    // A variable set to an empty string counts as unset, so the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

std::string CultureDateTimeText::Format(DateTime time) {
    Locale locale = CultureLocale();
    if (!locale) return FormatInvariant(time);
    const Civil c = ToCivil(time);
    tm fields{};
    // tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2. Parse reverses
    // both offsets.
    fields.tm_year = c.year - 1900;
    fields.tm_mon = c.month - 1;
    fields.tm_mday = c.day;
    fields.tm_hour = c.hour;
    fields.tm_min = c.minute;
    fields.tm_sec = c.second;
    // The weekday and the day of the year, for patterns that name them.
    const sys_days day = sys_days{year{c.year} / c.month / c.day};
    fields.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    fields.tm_yday = static_cast<int>((day - sys_days{year{c.year} / 1 / 1}).count());
    char text[256];
    const size_t n =
        strftime_l(text, sizeof text, GeneralPattern(locale.get()).c_str(), &fields, locale.get());
    // strftime_l returns 0 when the text does not fit, leaving the buffer unspecified, so it is
    // not read then.
    return n ? std::string(text, n) : FormatInvariant(time);
}

std::optional<DateTime> CultureDateTimeText::Parse(std::string_view text) {
    Locale locale = CultureLocale();
    if (!locale) return ParseInvariant(text);
    // strptime_l needs a terminating NUL, which a string_view does not guarantee.
    const std::string owned(text);
    tm fields{};
    // A zeroed tm has day 0, which no month has; a pattern without a day then means the first.
    fields.tm_mday = 1;
    const char* end =
        strptime_l(owned.c_str(), GeneralPattern(locale.get()).c_str(), &fields, locale.get());
    if (!end) return std::nullopt;
    while (*end == ' ') ++end;
    // The whole text, an embedded NUL included, must have been read.
    if (end != owned.c_str() + owned.size()) return std::nullopt;
    return DateTimeUtils::FromCivil(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                    fields.tm_hour, fields.tm_min, fields.tm_sec,
                                    DateTimeKind::Unspecified);
}

std::string CultureDateTimeText::FormatInvariant(DateTime time) {
    const Civil c = ToCivil(time);
    char text[32];
    // Zero padding gives the fixed 19 characters that ParseInvariant requires for years up to
    // 9999.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year,
                  c.hour, c.minute, c.second);
    return text;
}

std::optional<DateTime> CultureDateTimeText::ParseInvariant(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int month = 0, day = 0, yearNo = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first so the fixed separator positions are in range. "3/20/2024
    // 20:25:20" fails for its missing zero, while month 13 passes this shape check and goes on to
    // FromCivil.
    if (s.size() != 19 || !Digits(s, 0, 2, month) || s[2] != '/' || !Digits(s, 3, 2, day) ||
        s[5] != '/' || !Digits(s, 6, 4, yearNo) || s[10] != ' ' || !Digits(s, 11, 2, hour) ||
        s[13] != ':' || !Digits(s, 14, 2, minute) || s[16] != ':' || !Digits(s, 17, 2, second))
        return std::nullopt;
    return DateTimeUtils::FromCivil(yearNo, month, day, hour, minute, second,
                                    DateTimeKind::Unspecified);
}

}  // namespace game
