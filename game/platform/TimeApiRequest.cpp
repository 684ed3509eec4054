#include "game/platform/TimeApiRequest.h"

#include <charconv>

namespace game {

std::optional<DateTime> TimeApiRequest::GetTime(const std::optional<std::string>& input) const {
    if (!input) return std::nullopt;
    return DateTimeUtils::Parse(*input);
}

std::string TimeApiRequest::Join(const std::string& pathAndQuery) const {
    if (_baseUrl.empty()) return {};
    std::string base = _baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + pathAndQuery;
}

std::optional<DateTime> HarluneApi::GetTime(const std::optional<std::string>& input) const {
    if (!input || input->empty()) return std::nullopt;
    std::int64_t seconds = 0;
    const char* first = input->data();
    const char* last = first + input->size();
    const auto [end, error] = std::from_chars(first, last, seconds);
    if (error != std::errc() || end != last) return std::nullopt;
    // Beyond the calendar's range the ticks would overflow; such a text is no time.
    constexpr std::int64_t kMaxSeconds = 253402300799;  // 9999-12-31 23:59:59
    constexpr std::int64_t kMinSeconds = -62135596800;  // 0001-01-01 00:00:00
    if (seconds < kMinSeconds || seconds > kMaxSeconds) return std::nullopt;
    return DateTimeUtils::FromUnixSeconds(seconds);
}

namespace {
// A key goes into the query as it stands, so one that could change the query is not used.
bool IsPlainKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}
}  // namespace

std::string TimezonedbApi::Url() const {
    if (!IsPlainKey(_apiKey)) return {};
    return Join("/v2.1/get-time-zone?key=" + _apiKey + "&format=json&by=zone&zone=UTC");
}

std::string IpgeolocationApi::Url() const {
    if (!IsPlainKey(_apiKey)) return {};
    return Join("/timezone?apiKey=" + _apiKey + "&tz=UTC");
}

}  // namespace game
