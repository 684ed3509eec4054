#pragma once
// The HTTP time sources: each knows its address, the member of its JSON answer that holds the
// time, and how that member's text reads as a time. The hosts (and keys) come from the settings;
// the paths and queries are fixed.
#include <optional>
#include <string>

#include "game/platform/DateTimeUtils.h"

namespace game {

class TimeApiRequest {
public:
    virtual ~TimeApiRequest() = default;
    virtual std::string TimeKeyInJson() const = 0;
    // Empty when the source has no host set.
    virtual std::string Url() const = 0;
    virtual bool NeedCastToUniversal() const { return false; }
    // The general date-time reading; none for a text that does not read (or no text).
    virtual std::optional<DateTime> GetTime(const std::optional<std::string>& input) const;

protected:
    explicit TimeApiRequest(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}
    // The base address with the path appended, or empty without a base.
    std::string Join(const std::string& pathAndQuery) const;
    std::string _baseUrl;
};

// A world-time web API: an ISO 8601 time with its UTC offset.
class WorldTimeApi : public TimeApiRequest {
public:
    explicit WorldTimeApi(std::string baseUrl) : TimeApiRequest(std::move(baseUrl)) {}
    std::string TimeKeyInJson() const override { return "utc_datetime"; }
    std::string Url() const override { return Join("/api/timezone/Europe/London"); }
    bool NeedCastToUniversal() const override { return true; }
};

// A time web API answering the UTC wall time without an offset.
class TimeApiIoApi : public TimeApiRequest {
public:
    explicit TimeApiIoApi(std::string baseUrl) : TimeApiRequest(std::move(baseUrl)) {}
    std::string TimeKeyInJson() const override { return "dateTime"; }
    std::string Url() const override { return Join("/api/Time/current/zone?timeZone=UTC"); }
};

// The publisher's time server: whole seconds since 1970-01-01 UTC.
class HarluneApi : public TimeApiRequest {
public:
    explicit HarluneApi(std::string baseUrl) : TimeApiRequest(std::move(baseUrl)) {}
    std::string TimeKeyInJson() const override { return "epoch_seconds"; }
    std::string Url() const override { return Join("/v2/server_time"); }
    // A signed 64-bit integer text; anything else (a fraction, a sign alone, spaces) gives none.
    std::optional<DateTime> GetTime(const std::optional<std::string>& input) const override;
};

// A time-zone database web API, asked with an API key.
class TimezonedbApi : public TimeApiRequest {
public:
    TimezonedbApi(std::string baseUrl, std::string apiKey)
        : TimeApiRequest(std::move(baseUrl)), _apiKey(std::move(apiKey)) {}
    std::string TimeKeyInJson() const override { return "formatted"; }
    std::string Url() const override;

private:
    std::string _apiKey;
};

// An IP-geolocation time-zone web API, asked with an API key.
class IpgeolocationApi : public TimeApiRequest {
public:
    IpgeolocationApi(std::string baseUrl, std::string apiKey)
        : TimeApiRequest(std::move(baseUrl)), _apiKey(std::move(apiKey)) {}
    std::string TimeKeyInJson() const override { return "date_time"; }
    std::string Url() const override;

private:
    std::string _apiKey;
};

}  // namespace game
