/*
 * Reads typed text as 32-bit ints and shortens floats for display. The logging parser is a thin
 * layer over the silent one, so both accept the same texts.
 */
#include "game/debug/DebugText.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

std::optional<int> DebugText::TryParseInt32(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {  // from_chars takes no plus sign
        ++first;
        // from_chars takes a minus sign itself, so without this check "+-5" would be read as -5.
        if (first != last && *first == '-') return std::nullopt;
    }
    if (first == last) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // An end before last means leftovers: "12a" yields 12 but stops at the "a" and is refused.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<int> DebugText::ParseInt32OrLog(std::string_view text) {
    std::optional<int> value = TryParseInt32(text);
    if (!value)
        engine::Debug::LogError(
            fmt::format("\"{0}\" is not a whole number between -2147483648 and 2147483647.", text));
    return value;
}

std::string DebugText::FormatUpToTwoDecimals(float value) {
    // The fixed decimals shield the zeros of whole numbers: 100 becomes "100.00", then "100.",
    // then "100".
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 is rounded to "-0.00" and trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace game
