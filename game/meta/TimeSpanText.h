#pragma once
// Time spans written through a composite format with a custom time-span part, such as
// "{0:hh\:mm\:ss}": d/dd days, h/hh hours of the day, m/mm minutes, s/ss seconds, "\x" and
// '...' literals. A span past its end (negative) reads as zero.
#include <cstdint>
#include <string>

namespace game {

class TimeSpanText {
public:
    static std::string Format(const std::string& compositeFormat, int64_t ticks);
};

}  // namespace game
