#include "game/core/tools/PlatformUtils.h"

#include "engine/core/Time.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace game {

bool PlatformUtils::IsIpadResolution() {
    return static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width) < 1.6f;
}

bool PlatformUtils::IsPortraitOrientation() { return engine::Screen::height >= engine::Screen::width; }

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

}  // namespace game
