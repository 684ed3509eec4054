/*
 * Expands a composite format in two stages. Format copies literal text and finds each "{0...}"
 * item, and Custom then writes the part after the colon from whole seconds. Fractions of a second
 * are cut off, so nothing below a second is ever shown.
 */
#include "game/meta/TimeSpanText.h"

#include <fmt/format.h>

#include "game/platform/DateTimeUtils.h"

namespace game {
namespace {

// Expects totalSeconds of zero or more, which Format ensures. 93784 seconds split into 1 day, 2
// hours, 3 minutes and 4 seconds. Hours wrap at 24, so a pattern without "d" drops whole days:
// 90000 seconds under "hh" give "01".
std::string Custom(const std::string& pattern, int64_t totalSeconds) {
    const int64_t days = totalSeconds / 86400;
    const int64_t hours = totalSeconds / 3600 % 24;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A backslash makes the next character literal, even a specifier letter. One at the very
        // end of the pattern falls through and is copied itself.
        if (c == '\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            // A quote that is never closed takes the rest of the pattern as literal text.
            const size_t end = pattern.find(c, i + 1);
            out += pattern.substr(i + 1, (end == std::string::npos ? pattern.size() : end) - i - 1);
            i = end == std::string::npos ? pattern.size() : end + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // The parts are never negative, so -1 can mark a character that is no specifier.
        int64_t value = -1;
        if (c == 'd') value = days;
        else if (c == 'h') value = hours;
        else if (c == 'm') value = minutes;
        else if (c == 's') value = seconds;
        if (value < 0) {
            out.append(run, c);
        } else {
            // The run length is the minimum width, padded with zeros: 2 hours give "2" for "h" and
            // "02" for "hh", while 12 hours under "h" still give "12".
            out += fmt::format("{:0{}}", value, static_cast<int>(run));
        }
        i += run;
    }
    return out;
}

}  // namespace

std::string TimeSpanText::Format(const std::string& compositeFormat, int64_t ticks) {
    const int64_t totalSeconds = ticks > 0 ? ticks / DateTimeUtils::TicksPerSecond : 0;
    std::string out;
    for (size_t i = 0; i < compositeFormat.size();) {
        if (compositeFormat.compare(i, 2, "{0") == 0) {
            // The item ends at the first closing brace, so a pattern can't contain one, not even
            // escaped. Without a closing brace the text is copied as it stands.
            const size_t end = compositeFormat.find('}', i);
            if (end != std::string::npos) {
                // Only the first colon separates the pattern, so later ones, as in "hh\:mm", stay
                // part of it. A colon beyond the brace belongs to the text after the item.
                const size_t colon = compositeFormat.find(':', i);
                if (colon != std::string::npos && colon < end) {
                    out += Custom(compositeFormat.substr(colon + 1, end - colon - 1), totalSeconds);
                } else {
                    // The constant form: [d.]hh:mm:ss
                    const int64_t days = totalSeconds / 86400;
                    // 93784 seconds give "1.02:03:04"; below one day the day part and its dot are
                    // left out.
                    out += (days ? fmt::format("{}.", days) : std::string()) +
                           Custom("hh\\:mm\\:ss", totalSeconds);
                }
                i = end + 1;
                continue;
            }
        }
        out += compositeFormat[i++];
    }
    return out;
}

}  // namespace game
