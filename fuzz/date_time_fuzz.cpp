// Date-time texts come from time servers: the parser answers a time or none, and a time it gives
// inside the calendar is written and read back to the same instant.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/platform/DateTimeUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::DateTimeUtils;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto time = DateTimeUtils::Parse(text);
    if (!time) return 0;
    constexpr std::int64_t kLastTick = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    if (time->ticks < 0 || time->ticks > kLastTick)
        return 0;  // an offset pushed it off the calendar
    const auto again = DateTimeUtils::Parse(DateTimeUtils::Format(*time));
    if (!again || again->ticks != time->ticks) std::abort();
    (void)DateTimeUtils::ToUniversal(*time);
    return 0;
}
