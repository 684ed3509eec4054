/*
 * Builds and tears down an application on a data folder of its own, and steps it until a condition
 * holds. The resource cache and the SDK delay are shared by the whole process, so the constructor
 * sets both up before the application exists and the destructor resets them after it is gone.
 */
#include "tests/support/TestApp.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "engine/resources/Resources.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/task/Scheduler.h"

namespace hexpulse::test {

TempDir::TempDir() {
    // The random part keeps separate processes apart, the counter keeps folders within one process
    // apart.
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("hexpulse-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code overload reports a failed delete here instead of throwing from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestApp::TestApp(TestAppOptions options) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetFilterLogType(engine::LogType::Log);
    if (options.dataDir.empty()) {
        tmp_ = std::make_unique<TempDir>();
        dataDir_ = tmp_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    engine::sdk::PublisherSdk::readyAfterFrames = options.sdkReadyAfterFrames;
    engine::ApplicationOptions ao;
    ao.dataDir = dataDir_;
    ao.assetsDir =
        options.assetsDir.empty() ? std::filesystem::path(HEXPULSE_TEST_ASSETS) : options.assetsDir;
    ao.seed = options.seed;
    engine::Resources::UnloadAll();
    app_ = std::make_unique<engine::Application>(ao);
}

TestApp::~TestApp() {
    // Destroyed by hand so that the application goes before its resources; a temporary folder
    // outlives both, being removed with the members.
    app_.reset();
    engine::Resources::UnloadAll();
    engine::sdk::PublisherSdk::readyAfterFrames = 3;
}

}  // namespace hexpulse::test

namespace hexpulse::test {
bool TestApp::StepUntilSettled(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine::TaskScheduler::Current().WaitForWorkers();
        app_->Step();
    }
    // Catches a condition met by the last frame; with maxFrames 0 it is the only check.
    return done();
}

bool TestApp::StepUntilReal(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        app_->Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
}  // namespace hexpulse::test
