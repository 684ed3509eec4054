// Starts a private virtual display, runs the real executable with the window backend for a few
// hundred frames and reads back the screenshot it took through the window. This is the path a
// player's machine takes; the offscreen renderer of the other tests never opens a window.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    for (auto& e : extraEnv) envStore.push_back(e);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// A virtual display of our own for the length of one test; it tells its number on a pipe.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::vector<std::string> args = {HEXPULSE_XVFB, "-displayfd", std::to_string(fds[1]),
                                               "-screen",     "0",          "800x1400x24",
                                               "-nolisten",   "tcp"};
        pid_ = Spawn(args, {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

int RunGame(const std::vector<std::string>& args, const std::string& display, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const pid_t pid = Spawn(
        args, {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(WindowSmoke, TheGameRunsInAWindowThatFitsTheDisplayAndItsFrameCanBeReadBack) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "the virtual display did not start";

    struct Case {
        std::vector<std::string> extraArgs;
        int width, height;  // of the window
        int barWidth;       // black on each side of the 9:16 picture
        bool verbose;       // the HUD's information lines reach the console after boot
    };
    // On the 800 x 1400 display the window takes the largest 9:16 size that fits; a window of
    // another shape asked for shows the picture between bars.
    const Case cases[] = {{{}, 787, 1400, 0, false},
                          {{"--window-size", "700x700", "--verbose"}, 700, 700, 153, true}};
    for (const Case& c : cases) {
        const fs::path work =
            fs::temp_directory_path() / ("hexpulse-window-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        const fs::path shot = work / "window.png";
        std::vector<std::string> args = {HEXPULSE_EXE,   "--window",
                                         "--frames",     "300",
                                         "--screenshot", shot.string(),
                                         "--data-dir",   (work / "data").string(),
                                         "--seed",       "7"};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        const int code = RunGame(args, display.name(), work / "log.txt");
        ASSERT_EQ(code, 0) << ReadAll(work / "log.txt");
        ASSERT_TRUE(fs::exists(shot)) << ReadAll(work / "log.txt");
        // After boot the console shows errors only, unless --verbose keeps the rest.
        EXPECT_EQ(ReadAll(work / "log.txt").find("Haptic request") != std::string::npos, c.verbose);

        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        // The window's size, read back from the window's own renderer.
        EXPECT_EQ(image->w, c.width);
        EXPECT_EQ(image->h, c.height);
        // The first screen is drawn in the window, not an empty frame: a grid of points over the
        // picture finds the board, the buttons and the text in many colours; the bars are black.
        std::set<Uint32> colours;
        const auto* pixels = static_cast<const Uint32*>(image->pixels);
        const auto at = [&](int x, int y) {
            return pixels[y * (image->pitch / 4) + x] & 0xFFFFFFu;
        };
        for (int y = 20; y < image->h; y += 40)
            for (int x = c.barWidth + 10; x < image->w - c.barWidth; x += 30)
                colours.insert(at(x, y));
        EXPECT_GT(colours.size(), 8u) << "the frame read back from the window is (nearly) blank";
        if (c.barWidth > 0)
            for (int y = 0; y < image->h; y += 50) {
                EXPECT_EQ(at(c.barWidth / 2, y), 0u) << y;
                EXPECT_EQ(at(image->w - 1 - c.barWidth / 2, y), 0u) << y;
            }
        SDL_FreeSurface(image);
        fs::remove_all(work);
    }
}

}  // namespace
