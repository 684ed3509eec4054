// The hexpulse executable: parses the command line, starts the engine and opens the first scene.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/SceneLoader.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Hexpulse: a single-player hex-board pulse-and-defence game."};
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::optional<uint32_t> seed;
    cli.add_flag("--headless", headless, "Run without a window and without drawing");
    cli.add_option("--frames", frames, "Run this many frames, then quit cleanly")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir,
                   "Folder for the save file and preferences (default: $XDG_DATA_HOME/hexpulse)");
    cli.add_option("--seed", seed, "Seed of the random generator, for repeatable runs");
    std::string screenshot;
    cli.add_option(
        "--screenshot", screenshot,
        "Save the last frame of --frames N (default 1) as a PNG file; drawn offscreen unless --window");
    bool window = false;
    cli.add_flag("--window", window, "Open the window even for a screenshot (needs a display)")
        ->excludes("--headless");
    std::string windowSize;
    cli.add_option("--window-size", windowSize,
                   "Window (or screenshot) size WxH, e.g. 540x960 (default: the largest 9:16 "
                   "window that fits the display; 720x1280 for a screenshot)")
        ->check(CLI::Validator(
            [](std::string& v) {
                return engine::render::RenderSystem::ParseSize(v)
                           ? std::string()
                           : std::string("expected WxH with sides of 90 to 16384 pixels");
            },
            "WxH"));
    bool verbose = false;
    cli.add_flag("--verbose", verbose,
                 "Keep warnings and logs on the console after boot (it shows only errors then)");
    CLI11_PARSE(cli, argc, argv);

    if (window && !HasDisplay()) {
        std::fprintf(stderr, "--window needs a display (DISPLAY or WAYLAND_DISPLAY)\n");
        return 2;
    }
    if (!headless && !HasDisplay()) headless = true;
    if (!screenshot.empty() && frames < 0) frames = 1;
    // A screenshot run without --window is a stepped run drawn offscreen.
    if (!screenshot.empty() && !window) headless = true;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    {
        engine::ApplicationOptions options;
        options.name = "Hexpulse";
        options.dataDir = dataDir;
        options.seed = seed;
        engine::Application app(options);
        engine::Application::isHeadless = headless;
        engine::Debug::SetVerboseConsole(verbose);
        // The window when there is a display, offscreen for a screenshot, else nothing. The game
        // is a 9:16 portrait picture laid out at 720 x 1280; a window of another shape shows it
        // between bars.
        engine::render::RendererOptions render{
            // --window means the window, also for a screenshot (read back from the window).
            .backend =
                window ? engine::render::Backend::Window
                       : engine::render::RenderSystem::ChooseBackend(headless, !screenshot.empty()),
            .aspectWidth = 9,
            .aspectHeight = 16};
        if (const auto size = engine::render::RenderSystem::ParseSize(windowSize)) {
            render.width = size->x;
            render.height = size->y;
        } else {
            render.fitToDisplay = true;
        }
        auto& renderer = engine::render::RenderSystem::Install(app, render);
        // The sound card for a windowed run; a headless run mixes silently and needs no device.
        engine::AudioSystem::Install(app, {.output = engine::AudioSystem::ChooseOutput(headless)});
        app.AddStageCallback(engine::Stage::Input, [&app] {
            if (g_stop) app.Quit();
        });

        game::RegisterGameContent();
        try {
            engine::SceneLoader::LoadScene(game::Scenes::Preload);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
            return 1;
        }

        if (headless && frames >= 0) {
            // Headless runs with a frame budget step a fixed delta: fast and repeatable.
            for (int i = 0; i < frames && !app.quitRequested(); ++i) app.Step();
        } else {
            app.RunRealtime(frames);
        }
        // The frame drawn last is the screenshot.
        if (!screenshot.empty() && !renderer.SaveScreenshot(screenshot)) return 1;
    }
    return 0;
}
