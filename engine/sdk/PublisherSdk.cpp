/*
 * Counts input-stage callbacks until the SDK counts as ready, then hands the consent flags to the
 * waiting handlers. Handlers wait in initFinished_ until FinishInitialization, which the frame
 * hook or a caller may trigger. Level calls do not depend on that state: they append a line to the
 * events file at once.
 */
#include "engine/sdk/PublisherSdk.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::sdk {

PublisherSdk::PublisherSdk(Application& app) : app_(app) {
    hook_ = app_.AddStageCallback(Stage::Input, [this] {
        // With readyAfterFrames at 3 the count passes 1, 2 and 3 and the fourth callback finishes;
        // with 0 the first one does.
        if (!initialized_ && ++frames_ > readyAfterFrames) FinishInitialization();
    });
}

// The callback captures this, so it must not outlive the object.
PublisherSdk::~PublisherSdk() { app_.RemoveStageCallback(Stage::Input, hook_); }

PublisherSdk& PublisherSdk::Current() {
    return Application::Current().GetExtension<PublisherSdk>();
}

EventHandle PublisherSdk::SubscribeInitializationFinished(std::function<void(bool, bool)> handler) {
    if (initialized_) {
        handler(adConsent, analyticsConsent);
        // The handler has already run and nothing was stored, so the handle is empty.
        return {};
    }
    return initFinished_.Add(std::move(handler));
}

void PublisherSdk::FinishInitialization() {
    if (initialized_) return;
    // Set before Invoke, so a handler that calls back in here returns at once instead of raising
    // the event twice.
    initialized_ = true;
    initFinished_.Invoke(adConsent, analyticsConsent);
    initFinished_.Clear();
}

std::filesystem::path PublisherSdk::eventsFile() const {
    return Application::persistentDataPath() / "sdk-events.jsonl";
}

void PublisherSdk::Append(const std::string& line) {
    std::ofstream out(eventsFile(), std::ios::app);
    if (!out) {
        Debug::LogWarning("The SDK could not record an event in " + eventsFile().string());
        return;
    }
    out << line << '\n';
}

namespace {
nlohmann::json Props(const EventProperties* p) {
    // No properties are written as JSON null, an empty map as {}.
    if (!p) return nullptr;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : *p) j[k] = v;
    return j;
}
}  // namespace

void PublisherSdk::LevelStarted(const std::string& levelNumber, const EventProperties* properties) {
    Append(nlohmann::json{
        {"event", "level_started"}, {"levelNumber", levelNumber}, {"properties", Props(properties)}}
               .dump());
}

void PublisherSdk::LevelFinished(bool isWin, float levelDuration, const std::string& levelNumber,
                                 const EventProperties* properties) {
    Append(nlohmann::json{{"event", "level_finished"},
                          {"isWin", isWin},
                          {"levelDuration", levelDuration},
                          {"levelNumber", levelNumber},
                          {"properties", Props(properties)}}
               .dump());
}

}  // namespace engine::sdk
