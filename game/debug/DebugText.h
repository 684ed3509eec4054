#pragma once
// Number texts of the debug menu: what typed inputs are read as, and how slider values show.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DebugText {
public:
    // A whole 32-bit number, optionally signed; none for an empty text, a lone sign, anything
    // else mixed in, or a number out of range. Never throws.
    static std::optional<int> TryParseInt32(std::string_view text);
    // The same, with the reason logged as an error when the text is not a number.
    static std::optional<int> ParseInt32OrLog(std::string_view text);
    // At most two decimals, trailing zeros dropped: 2.5 -> "2.5", 1.257 -> "1.26", 1 -> "1".
    static std::string FormatUpToTwoDecimals(float value);
};

}  // namespace game
