#pragma once
// The trusted clock of the timed features: the current UTC time taken from the network at start-up
// (NTP first, then the fastest of the HTTP time sources, else the device clock) and advanced by
// the real duration of every frame from then on. It keeps the device's whole-hour time-zone offset
// in the save.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/platform/DateTimeUtils.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/platform/TimeApiRequest.h"
#include "game/platform/TimeResult.h"

namespace game {

class ServerTimeService : public IService, public ISaveable {
public:
    static constexpr const char* Key = "Debug.AdditionalTimeDebug";
    // The HTTP sources share one second, counted from when they are started.
    static constexpr int HttpRaceMilliseconds = 1000;
    // Each request's own deadline: the race's second cancels first (with its warning); this bounds
    // a request asked without the race.
    static constexpr int HttpDeadlineMilliseconds = 1500;

    // The sources and endpoints of the settings.
    ServerTimeService();
    explicit ServerTimeService(std::shared_ptr<const ServerTimeConfig> config);
    // A fetch still under way when the service goes ends without touching it.
    ~ServerTimeService() override { *_alive = false; }

    // The clock's settings: the loaded asset, or the built-in defaults (no endpoints) without one.
    static std::shared_ptr<const ServerTimeConfig> Settings();

    // Only in a debug build: false makes the service ignore the fetched time.
    bool UseServerTimeInDebugMode = true;
    // The sources raced after NTP, in this order.
    std::vector<std::shared_ptr<TimeApiRequest>> freeApis;

    // The running trusted time once fetched, else the device's UTC time; plus the debug seconds.
    DateTime ServerTimeUTC() const;
    // The debug offset of the preferences store, read anew on every call (0 when absent).
    int AdditionalSeconds() const;
    // As ServerTimeUTC, plus TimeZoneOffset hours and without the debug seconds.
    DateTime ServerTimeLocal() const;
    bool HasServerTime() const { return _serverTime.ticks != DateTimeUtils::MinValue.ticks; }

    int32_t TimeZoneOffset() const { return _timeZoneOffset; }
    void SetTimeZoneOffset(int32_t value) { _timeZoneOffset = value; }

    engine::Task<> FetchTime();
    engine::Task<> Setup();
    engine::Task<> TryFetchRealTimeFromApi();
    engine::Task<std::optional<TimeResult>> GetFastestTimeAsync();
    // Never fails: every failure is an invalid result (exceptions are logged).
    engine::Task<TimeResult> FetchTimeAsync(std::shared_ptr<TimeApiRequest> api,
                                            engine::CancellationToken token);
    // 2023-01-01 00:00 <= time <= 2100-01-01 00:00, by ticks whatever the kind.
    static bool ValidatedTime(DateTime time);

    void OnApplicationFocus(bool hasFocus);
    // Asks every source at once and logs each answer and its duration.
    engine::Task<> TestFetchTimes();
    engine::Task<> FetchAndLogTime(std::shared_ptr<TimeApiRequest> api);

    void OnUpdate() override;
    void DeInit() override {}

    std::string SaveableName() const override { return "ServerTimeService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    // A loaded offset outside the world's time zones (UTC-12 to UTC+14) is the device's again.
    void ValidateProperty(const SaveProperty& property) override;

private:
    std::shared_ptr<const ServerTimeConfig> _config;
    // Read by the fetch coroutines after each wait: the host can be destroyed while they wait.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    DateTime _serverTime = DateTimeUtils::MinValue;
    int32_t _timeZoneOffset = 0;
};

}  // namespace game
