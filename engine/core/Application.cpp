/*
 * Runs the frame loop and decides how long the world and the extensions live. StepFrames,
 * StepUntil and RunRealtime all go through Step, and differ in where the delta comes from and when
 * they stop. Step first moves the clocks, then runs input hooks, fixed updates, component updates
 * and the remaining stages in a set order. Shutdown destroys the objects before it releases the
 * extensions, so objects can still reach their modules while they end.
 */
#include "engine/core/Application.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#ifndef HEXPULSE_DEFAULT_ASSETS
#define HEXPULSE_DEFAULT_ASSETS "assets"
#endif

namespace engine {
namespace {
Application* g_app = nullptr;
std::filesystem::path g_dataPath;
std::filesystem::path g_assetsPath;

// Data folders are lower case by custom.
std::string DataFolderName(const std::string& appName) {
    std::string folder = appName.empty() ? "application" : appName;
    // tolower is undefined for negative values, which a plain char may hold for bytes outside
    // ASCII, hence the unsigned cast.
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder;
}

// A variable that is set but empty counts as unset. With only HOME=/home/u and the name Game, the
// result is /home/u/.local/share/game.
std::filesystem::path DefaultDataDir(const std::string& appName) {
    const std::string folder = DataFolderName(appName);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / folder;
    return std::filesystem::current_path() / ("." + folder);
}

std::filesystem::path DefaultAssetsDir() {
    if (const char* env = std::getenv("HEXPULSE_ASSETS"); env && *env) return env;
    return HEXPULSE_DEFAULT_ASSETS;
}
}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
    // Thrown before g_app is touched, so a refused second application leaves the running one in
    // place.
    if (g_app) throw std::logic_error("Only one application can run at a time.");
    g_app = this;
    Time::Reset();
    targetFrameRate = -1;
    g_dataPath = options_.dataDir.empty() ? DefaultDataDir(options_.name) : options_.dataDir;
    g_assetsPath = options_.assetsDir.empty() ? DefaultAssetsDir() : options_.assetsDir;
    // With an error code the call reports failure instead of throwing; the application logs it and
    // carries on.
    std::error_code ec;
    std::filesystem::create_directories(g_dataPath, ec);
    if (ec)
        Debug::LogError("Cannot create the persistent data folder " + g_dataPath.string() + ": " +
                        ec.message());
    if (options_.seed) Random::InitState(*options_.seed);
    stages_.resize(static_cast<size_t>(Stage::Count));
    world_ = std::make_unique<World>();
}

Application::~Application() {
    Shutdown();
    // Cleared only after Shutdown, because hooks and destructors run there may still call Current.
    g_app = nullptr;
}

Application& Application::Current() {
    if (!g_app) throw std::logic_error("There is no running application.");
    return *g_app;
}
bool Application::HasCurrent() { return g_app != nullptr; }

const std::filesystem::path& Application::persistentDataPath() { return g_dataPath; }
const std::filesystem::path& Application::assetsPath() { return g_assetsPath; }

// An inner handle has meaning only within the event of one stage and order. The outer number is
// unique across the application and maps to the order and the inner handle.
EventHandle Application::AddStageCallback(Stage stage, std::function<void()> fn, int order) {
    const EventHandle inner = stages_[static_cast<size_t>(stage)][order].Add(std::move(fn));
    const EventHandle outer{++nextStageHandle_};
    stageHandles_.emplace(outer.id, std::make_pair(order, inner));
    return outer;
}

// Pass the stage used when adding, as the handle remembers only its order. Unknown handles are
// ignored.
void Application::RemoveStageCallback(Stage stage, EventHandle handle) {
    auto it = stageHandles_.find(handle.id);
    if (it == stageHandles_.end()) return;
    auto& byOrder = stages_[static_cast<size_t>(stage)];
    if (auto ev = byOrder.find(it->second.first); ev != byOrder.end())
        ev->second.Remove(it->second.second);
    stageHandles_.erase(it);
}

void Application::RunStage(Stage stage) {
    // A map node never moves, so a hook may add or remove hooks while the stage runs.
    for (auto& [order, hooks] : stages_[static_cast<size_t>(stage)]) hooks.Invoke();
}

void Application::Step() { Step(options_.steppedDeltaTime); }

void Application::Step(float dt) {
    if (dt < 0) dt = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    // Only scaled time is clamped. With a maximum of 0.1 and a time scale of 0.5, a 0.4 second
    // frame adds 0.4 to unscaled time and 0.05 to scaled time.
    const float clamped = dt > Time::maximumDeltaTime ? Time::maximumDeltaTime : dt;
    Time::deltaTime = clamped * Time::timeScale();
    // Totals build up in double and are then copied to float, so rounding errors do not accumulate
    // over a long run.
    Time::unscaledTimeAsDouble += dt;
    Time::timeAsDouble += Time::deltaTime;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::time = static_cast<float>(Time::timeAsDouble);

    RunStage(Stage::Input);

    // Fixed steps catch up with scaled time; at most a handful per frame so a stall cannot
    // snowball.
    const float frameDelta = Time::deltaTime;
    int steps = 0;
    // The small tolerance lets a step run that is due but falls short by rounding. Inside the loop
    // deltaTime is the fixed step; the frame's own value is put back afterwards.
    while (Time::fixedDeltaTime > 0 &&
           Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-6f && steps < 8) {
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        world_->RunFixedUpdate();
        Time::inFixedTimeStep = false;
        ++steps;
    }
    // Drops the backlog once the limit is reached: 0.5 seconds behind with a 0.02 step, eight
    // steps cover 0.16 and the other 0.34 is skipped.
    if (steps == 8) Time::fixedTime = Time::time;
    Time::deltaTime = frameDelta;

    world_->RunStart();
    world_->RunUpdate();
    RunStage(Stage::Update);
    world_->RunLateUpdate();
    RunStage(Stage::LateUpdate);
    RunStage(Stage::Render);
    world_->FlushDestroys();
    RunStage(Stage::EndOfFrame);
}

void Application::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

bool Application::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // Asked once more because the last step may have met the condition; with maxFrames at 0 this
    // is the only check.
    return done();
}

void Application::RunRealtime(int maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (int frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
        if (targetFrameRate > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / targetFrameRate);
            // Measured from the start of the previous frame, so its work counts: at 60 frames a
            // second, 10 ms of work leaves about 6.7 ms to sleep. A time already past does not
            // wait.
            const auto next = last + std::chrono::duration_cast<clock::duration>(budget);
            std::this_thread::sleep_until(next);
        }
        const auto now = clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(dt);
    }
}

void Application::Shutdown() {
    if (!world_) return;
    quitting_ = true;
    world_->NotifyApplicationQuit();
    // By index: work ended by a shutdown (a cancelled request, say) may still ask for an
    // extension, which is then made and shut down in the same pass.
    for (size_t i = 0; i < extensions_.size(); ++i) extensions_[i].second->OnShutdown();
    world_->DestroyEverything();
    // The second pass ends work that objects began while being destroyed, so OnShutdown has to
    // cope with being called twice. Extensions are then released newest first.
    for (size_t i = 0; i < extensions_.size(); ++i) extensions_[i].second->OnShutdown();
    while (!extensions_.empty()) extensions_.pop_back();
    world_.reset();
}

}  // namespace engine
