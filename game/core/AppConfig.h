#pragma once
#include "engine/resources/AssetReader.h"

namespace game {

// App-level settings the boot sequence applies.
class AppConfig : public engine::ScriptableObject {
public:
    int TargetFrameRate = 60;
    int ScreenSleepTimeout = -1;  // -1: the screen never sleeps

    void Read(const engine::AssetReader& r) {
        r.Field("TargetFrameRate", TargetFrameRate);
        r.Field("ScreenSleepTimeout", ScreenSleepTimeout);
    }
};

}  // namespace game
