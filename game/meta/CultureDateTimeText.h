#pragma once
// Date-times written as text in the device culture's general form: the short date, a blank, then
// the long time, as a person in that culture reads them. The device culture is the locale the
// environment names for dates and times (LC_ALL, else LC_TIME, else LANG); with none named, with
// C or POSIX, or with a locale the system does not have, it is the invariant culture, whose
// general form is "MM/dd/yyyy HH:mm:ss". Fractions of a second are not written.
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/DateTimeUtils.h"

namespace game {

class CultureDateTimeText {
public:
    // The locale name the environment gives for dates and times; "C" when it gives none.
    static std::string CultureName();

    static std::string Format(DateTime time);
    // The culture's own form only; none when the text is not in it (outside input: every field
    // is checked). The time comes back of unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);

    // "03/20/2024 20:25:20"
    static std::string FormatInvariant(DateTime time);
    static std::optional<DateTime> ParseInvariant(std::string_view text);
};

}  // namespace game
