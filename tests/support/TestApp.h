#pragma once
// A stepped application for tests: a fresh temporary data folder, the shipped assets, a fixed
// frame delta of 1/64 s, the SDK ready at once and a quiet console (captures still see every line).
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace hexpulse::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct TestAppOptions {
    int sdkReadyAfterFrames = 0;
    uint32_t seed = 12345;
    std::filesystem::path dataDir;    // empty: a new temporary folder
    std::filesystem::path assetsDir;  // empty: the game's shipped assets
};

class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});
    ~TestApp();

    engine::Application& app() { return *app_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    void Step(int frames = 1) { app_->StepFrames(frames); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        return app_->StepUntil(done, maxFrames);
    }
    // Steps frames until done or maxFrames, letting the workers finish their jobs before each
    // frame: a save written on a worker then always takes the same frames, so a long stepped
    // play-through neither runs out of frames on a busy machine nor changes with its load.
    bool StepUntilSettled(const std::function<bool()>& done, int maxFrames = 10000);
    // Steps frames, sleeping a little between them, until done or the real-time budget runs out:
    // for work that runs on worker threads.
    bool StepUntilReal(const std::function<bool()>& done, double seconds = 10.0);
    engine::LogCapture& log() { return log_; }

private:
    std::unique_ptr<TempDir> tmp_;
    std::filesystem::path dataDir_;
    engine::LogCapture log_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace hexpulse::test
