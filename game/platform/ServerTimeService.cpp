/*
 * Keeps the game's running clock. Setup, FetchTime and a return of focus all lead to
 * TryFetchRealTimeFromApi, which asks NTP first and the HTTP sources if that fails, then stores
 * the answer in _serverTime. OnUpdate moves the stored time on by the frame time, and while
 * HasServerTime is false the readers use the device clock instead. Fetches are coroutines that may
 * outlast the service, so the ones that touch members after a wait hold a copy of the _alive flag
 * and test it first.
 */
#include "game/platform/ServerTimeService.h"

#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Json.h"
#include "engine/net/RealtimeDelay.h"
#include "engine/render/Color.h"
#include "engine/task/WhenAll.h"
#include "game/core/ConfigsData.h"
#include "game/core/save/SavedRange.h"
#include "game/core/tools/TextExtensions.h"
#include "game/platform/NtpTimeProvider.h"

namespace game {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

constexpr DateTime kEarliest{638081280000000000, DateTimeKind::Utc};  // 2023-01-01 00:00
constexpr DateTime kLatest{662380416000000000, DateTimeKind::Utc};    // 2100-01-01 00:00

}  // namespace

// Returns the loaded settings, or one shared default object when there are none yet, so callers
// can use the result without a null check.
std::shared_ptr<const ServerTimeConfig> ServerTimeService::Settings() {
    if (ConfigsData::Exists())
        if (auto loaded = ConfigsData::ServerTime()) return loaded;
    static const auto defaults = std::make_shared<const ServerTimeConfig>();
    return defaults;
}

ServerTimeService::ServerTimeService() : ServerTimeService(Settings()) {}

ServerTimeService::ServerTimeService(std::shared_ptr<const ServerTimeConfig> config)
    : _config(config ? std::move(config) : Settings()) {
    // The order of this list breaks ties: when several sources have finished, GetFastestTimeAsync
    // looks at the earliest first.
    freeApis.push_back(std::make_shared<WorldTimeApi>(_config->WorldTimeApiUrl));
    freeApis.push_back(std::make_shared<TimeApiIoApi>(_config->TimeApiIoUrl));
    freeApis.push_back(std::make_shared<HarluneApi>(_config->HarluneApiUrl));
    RegisterSaveable();
}

const SavePropertyTable& ServerTimeService::SaveProperties() const {
    using namespace save_markers;
    // The table is built once and shared by all instances. Its property name is compared as text
    // in the two methods below, so a rename has to be made in all three places.
    static const SavePropertyTable table{
        SaveProperty::Accessor<ServerTimeService>("TimeZoneOffset",
                                                  &ServerTimeService::TimeZoneOffset,
                                                  &ServerTimeService::SetTimeZoneOffset, S | I | V),
    };
    return table;
}

void ServerTimeService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() == "TimeZoneOffset")
        _timeZoneOffset = DateTimeUtils::LocalStandardOffsetHours();
}

void ServerTimeService::ValidateProperty(const SaveProperty& property) {
    if (property.Name() != "TimeZoneOffset") return;
    // The offset is in whole hours. When the check rejects a saved value, it is replaced here, so
    // a damaged save cannot shift the local time by an absurd amount.
    if (!SavedRange::Check(SaveableName(), "TimeZoneOffset", _timeZoneOffset, -12, 14,
                           "the device's standard offset is used"))
        _timeZoneOffset = DateTimeUtils::LocalStandardOffsetHours();
}

// Read from the preferences on each call, so a changed value shows in the next ServerTimeUTC; a
// missing one counts as 0.
int ServerTimeService::AdditionalSeconds() const { return engine::PlayerPrefs::GetInt(Key, 0); }

DateTime ServerTimeService::ServerTimeUTC() const {
    const DateTime base = HasServerTime() ? _serverTime : DateTimeUtils::UtcNow();
    return DateTimeUtils::AddSeconds(base, AdditionalSeconds());
}

DateTime ServerTimeService::ServerTimeLocal() const {
    const DateTime base = HasServerTime() ? _serverTime : DateTimeUtils::UtcNow();
    // The offset is widened to 64 bits and turned into seconds: 2 adds 7200. AddSeconds moves the
    // ticks and leaves the kind as it was.
    return DateTimeUtils::AddSeconds(base, std::int64_t{_timeZoneOffset} * 3600);
}

// Both bounds are included, and only the ticks are compared; the kind plays no part.
bool ServerTimeService::ValidatedTime(DateTime time) {
    return time.ticks >= kEarliest.ticks && time.ticks <= kLatest.ticks;
}

void ServerTimeService::OnUpdate() {
    if (!HasServerTime()) return;
    // Unscaled time keeps the clock running at its normal rate when the game is slowed or paused.
    // The product is taken in double and rounded to the nearest tick: a 0.016 second frame adds
    // 160000.
    _serverTime.ticks += std::llround(static_cast<double>(engine::Time::unscaledDeltaTime) *
                                      DateTimeUtils::TicksPerSecond);
}

engine::Task<> ServerTimeService::FetchTime() { co_await Setup(); }

engine::Task<> ServerTimeService::Setup() { co_await TryFetchRealTimeFromApi(); }

engine::Task<> ServerTimeService::TryFetchRealTimeFromApi() {
    // Copied before the wait, because the service may be gone when the coroutine resumes; the
    // local pointer keeps the flag itself alive. No member may be touched after the wait until it
    // has been tested.
    const std::shared_ptr<bool> alive = _alive;
    auto fastest = GetFastestTimeAsync();
    const std::optional<TimeResult> r = co_await fastest;
    if (!*alive) co_return;
    // In a debug build without UseServerTimeInDebugMode, the fetched answer is dropped and the
    // device time stored.
    if (kDebugBuild && !UseServerTimeInDebugMode) {
        _serverTime = DateTimeUtils::UtcNow();
        co_return;
    }
    // With no valid answer from any source, the clock carries on from the device time.
    _serverTime = r ? r->Time : DateTimeUtils::UtcNow();
}

engine::Task<std::optional<TimeResult>> ServerTimeService::GetFastestTimeAsync() {
    const std::shared_ptr<bool> alive = _alive;
    const int port = _config->NtpPort;
    auto exchange = NtpTimeProvider::GetNetworkTime(
        _config->NtpServer, port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port)
                                                      : NtpTimeProvider::DefaultPort);
    const auto ntp = co_await exchange;
    if (ntp) co_return TimeResult{true, *ntp};
    // The HTTP stage reads freeApis and _config, so the flag has to be tested again after the NTP
    // wait.
    if (!*alive) co_return std::nullopt;

    engine::CancellationTokenSource source;
    // One deadline covers the whole HTTP stage, since the requests share this source's token.
    engine::net::CancelAfter(source, HttpRaceMilliseconds);
    std::vector<engine::Task<TimeResult>> requests;
    for (const auto& api : freeApis) requests.push_back(FetchTimeAsync(api, source.Token()));
    while (!requests.empty()) {
        // The first to finish; of several finished, the earliest in list order.
        auto race = engine::WhenAny(requests);
        const int first = co_await race;
        const TimeResult result = requests[static_cast<size_t>(first)].GetResult();
        // The first valid answer wins and the other requests are cancelled through the shared
        // token.
        if (result.IsValid) {
            source.Cancel();
            co_return result;
        }
        // A source that failed leaves the list and the rest race again: if the second of three
        // fails first, the first and third remain in their order.
        requests.erase(requests.begin() + first);
    }
    co_return std::nullopt;
}

// Failures come back as an invalid result, so the race can simply drop this source. `api` is held
// by value to keep it alive over the wait, and no member of the service is read after the wait.
engine::Task<TimeResult> ServerTimeService::FetchTimeAsync(std::shared_ptr<TimeApiRequest> api,
                                                           engine::CancellationToken token) {
    const std::string url = api->Url();
    try {
        if (url.empty()) co_return TimeResult{};  // a source without a host gives no answer
        engine::net::HttpRequest request;
        request.url = url;
        request.caBundle = _config->CaBundle;
        // A negative setting is raised to 0 before the cast, as -1 would otherwise become an
        // enormous limit.
        request.maxResponseBytes = static_cast<size_t>(std::max(_config->MaxResponseBytes, 0));
        request.maxRedirects = _config->MaxRedirects;
        request.timeoutMilliseconds = HttpDeadlineMilliseconds;
        auto answer = engine::net::HttpClient::Current().Get(std::move(request), token);
        const engine::net::HttpResponse response = co_await answer;
        if (!response.Succeeded()) co_return TimeResult{};
        const auto text = engine::net::Json::MemberText(response.body, api->TimeKeyInJson());
        std::optional<DateTime> t = api->GetTime(text);
        if (!t || !ValidatedTime(*t)) co_return TimeResult{};
        // ToUniversal returns a UTC time unchanged, so this shifts just local or unspecified ones.
        if (api->NeedCastToUniversal()) t = DateTimeUtils::ToUniversal(*t);
        co_return TimeResult{true, *t};
    } catch (const std::exception& e) {
        // The query is cut from the address so that any key carried in it stays out of the log.
        engine::Debug::LogWarning("Exception fetching time from " + engine::net::WithoutQuery(url) +
                                  ": " + e.what());
    }
    co_return TimeResult{};
}

void ServerTimeService::OnApplicationFocus(bool hasFocus) {
    // Nobody waits for this fetch; the clock keeps its old value until the new one is stored.
    if (hasFocus) engine::Forget(TryFetchRealTimeFromApi());
}

// Unlike GetFastestTimeAsync, this waits for every source, so that each one's result and duration
// are logged.
engine::Task<> ServerTimeService::TestFetchTimes() {
    std::vector<engine::Task<>> all;
    for (const auto& api : freeApis) all.push_back(FetchAndLogTime(api));
    auto everything = engine::WhenAll(all);
    co_await everything;
}

engine::Task<> ServerTimeService::FetchAndLogTime(std::shared_ptr<TimeApiRequest> api) {
    const auto started = std::chrono::steady_clock::now();
    // The empty token means no shared deadline or cancelling here; the request's own timeout still
    // applies.
    auto fetch = FetchTimeAsync(api, {});
    const TimeResult result = co_await fetch;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count();
    const std::string url = engine::net::WithoutQuery(api->Url());
    constexpr engine::Color cyan{0, 1, 1, 1};
    if (result.IsValid) {
        engine::Debug::LogWarning(fmt::format(
            "Server: {0}, Time: {1}, Duration: {2} ms", url, DateTimeUtils::Format(result.Time),
            TextExtensions::WrapInColor(std::to_string(elapsed), cyan)));
    } else {
        engine::Debug::LogWarning(
            "Server: " + url + ", Failed to fetch time, Duration: " +
            TextExtensions::WrapInColor(std::to_string(elapsed), engine::Colors::red) + " ms");
    }
}

}  // namespace game
