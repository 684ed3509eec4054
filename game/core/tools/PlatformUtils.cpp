/*
 * Answers screen-shape and platform questions and opens web pages. The screen queries read the
 * current size on each call, while platform and version are settled at build time. OpenURL goes
 * through a replaceable opener shared by the whole process.
 */
#include "game/core/tools/PlatformUtils.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

extern char** environ;

#ifndef HEXPULSE_VERSION
#define HEXPULSE_VERSION "0.0.0"
#endif

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace game {

bool PlatformUtils::IsIpadResolution() {
    // A 1536 by 2048 screen gives 1.33 and passes; 1080 by 1920 gives 1.78 and does not.
    return static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width) <
           1.6f;
}

bool PlatformUtils::IsPortraitOrientation() {
    return engine::Screen::height >= engine::Screen::width;
}

bool PlatformUtils::IsAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

bool PlatformUtils::IsIos() {
#if defined(__APPLE__) && TARGET_OS_IOS
    return true;
#else
    return false;
#endif
}

std::string PlatformUtils::ApplicationVersion() { return HEXPULSE_VERSION; }

std::function<void(const std::string&)>& PlatformUtils::UrlOpener() {
    static std::function<void(const std::string&)> opener = [](const std::string& url) {
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
            engine::Debug::LogWarning("There is no browser to open " + url);
            return;
        }
        // xdg-open hands the page over and ends at once; reap it so no zombie is left.
        int status = 0;
        // The calling thread waits here until xdg-open exits.
        waitpid(pid, &status, 0);
    };
    return opener;
}

void PlatformUtils::OpenURL(const std::string& url) {
    // An opener set to an empty function turns the call into a no-op; calling it would throw.
    if (auto& opener = UrlOpener()) opener(url);
}

}  // namespace game
