#pragma once

namespace game {

// Screen and platform queries.
class PlatformUtils {
public:
    // Height / width below 1.6: a tablet-like screen.
    static bool IsIpadResolution();
    static bool IsPortraitOrientation();
    static bool IsMobile() { return IsAndroid() || IsIos(); }
    static bool IsAndroid();
    static bool IsIos();
};

}  // namespace game
