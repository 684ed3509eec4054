/*
 * Computes the time left to the next UTC midnight and turns second counts into short texts, using
 * integer division and remainder for the units.
 */
#include "game/core/tools/DataExtension.h"

#include <fmt/format.h>

namespace game {

double DataExtension::SecondsUntilNextDay(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // Adding a day before rounding down makes exact midnight give 86400, not 0; 23:59:30 gives 30.
    const auto nextMidnight = floor<days>(moment + days(1));
    return duration<double>(nextMidnight - moment).count();
}

std::string DataExtension::FormatOpeningTime(int seconds) {
    if (seconds < 0) return "";
    // Smaller units are cut off, not rounded: 93599 gives "1d 1h".
    if (seconds >= 86400)
        return fmt::format("{0}d {1}h", seconds / 86400, (seconds % 86400) / 3600);
    if (seconds >= 3600) return fmt::format("{0}h {1}m", seconds / 3600, (seconds % 3600) / 60);
    if (seconds >= 60) return fmt::format("{0}m {1}s", seconds / 60, seconds % 60);
    return fmt::format("{0}s", seconds);
}

std::string DataExtension::FormatReadyToOpenTime(int seconds) {
    if (seconds < 0) return "";
    std::string text;
    // Hours are not split into days, so 90061 gives "25 h 1 min 1 sec".
    if (seconds >= 3600) text += fmt::format("{0} h ", seconds / 3600);
    if (seconds % 3600 >= 60) text += fmt::format("{0} min ", (seconds % 3600) / 60);
    if (seconds % 60 != 0) text += fmt::format("{0} sec", seconds % 60);
    return text;
}

}  // namespace game
