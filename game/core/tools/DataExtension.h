#pragma once
// Time texts and the time to the next day.
#include <chrono>
#include <string>

namespace game {

class DataExtension {
public:
    // Seconds from the moment to the midnight that starts the next calendar day (UTC).
    static double SecondsUntilNextDay(std::chrono::system_clock::time_point moment);
    // The two largest units: "{0}d {1}h", "{0}h {1}m", "{0}m {1}s" or "{0}s"; "" below 0.
    static std::string FormatOpeningTime(int seconds);
    // "{0} h ", "{0} min " and "{0} sec" parts, each only when non-zero; "" below 0 and for 0.
    static std::string FormatReadyToOpenTime(int seconds);
};

}  // namespace game
