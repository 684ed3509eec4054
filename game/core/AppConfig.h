#pragma once
#include <string>

#include "engine/resources/AssetReader.h"

namespace game {

// App-level settings the boot sequence applies.
class AppConfig : public engine::ScriptableObject {
public:
    int TargetFrameRate = 60;
    int ScreenSleepTimeout = -1;  // -1: the screen never sleeps
    // The site whose "/privacy/" page the settings screen opens.
    std::string PrivacyPolicyBaseUrl = "https://hexpulse.example";

    void Read(const engine::AssetReader& r) {
        r.Field("TargetFrameRate", TargetFrameRate);
        r.Field("ScreenSleepTimeout", ScreenSleepTimeout);
        r.Field("PrivacyPolicyBaseUrl", PrivacyPolicyBaseUrl);
    }
};

}  // namespace game
