#pragma once
// Date-times as the rest of the game keeps them: 100 ns ticks since 0001-01-01 00:00 of the
// proleptic Gregorian calendar, with a kind (UTC, local or unspecified).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Value.h"

namespace game {

using DateTime = engine::nrbf::DateTime;
using DateTimeKind = engine::nrbf::DateTimeKind;

class DateTimeUtils {
public:
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerDay = 864000000000;
    static constexpr std::int64_t TicksTo1970 = 719162 * TicksPerDay;
    static constexpr DateTime MinValue{0, DateTimeKind::Unspecified};

    // None when the date or the time of day does not exist.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime UtcNow();
    static DateTime AddSeconds(DateTime time, std::int64_t seconds);

    // ISO 8601 texts: "2024-03-20", "2024-03-20T20:25:20", "2024-03-20 20:25:20.1234567", each with
    // an optional "Z" or "+01:00" / "-0530". A text with an offset gives that instant in UTC;
    // one without is kept as written, of unspecified kind. Anything else gives none.
    static std::optional<DateTime> Parse(std::string_view text);
    // A local or unspecified time is read in the device's time zone; a UTC time stays.
    static DateTime ToUniversal(DateTime time);
    // "2024-03-20 20:25:20.5200000"
    static std::string Format(DateTime time);

    // The whole hours of the device time zone's standard offset (daylight saving ignored),
    // truncated toward zero: UTC+5:30 gives 5, UTC-3:30 gives -3.
    static int LocalStandardOffsetHours();
};

}  // namespace game
