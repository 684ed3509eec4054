#pragma once
#include <functional>
#include <string>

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

    // The version the game was built as ("0.1.0").
    static std::string ApplicationVersion();
    // Opens a web page in the platform's browser (without a shell: the address is one argument).
    // Tests put their own opener in place so nothing is launched.
    static void OpenURL(const std::string& url);
    static std::function<void(const std::string&)>& UrlOpener();
};

}  // namespace game
