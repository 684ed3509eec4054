/*
 * Copies the app config into the engine's global settings within one call, so the step is finished
 * when Execute returns.
 */
#include "game/sequences/SetAppDataElement.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/AppConfig.h"
#include "game/core/ConfigsData.h"

namespace game {

engine::Task<> SetAppDataElement::Execute() {
    // Without the asset the app runs on the settings' defaults.
    std::shared_ptr<AppConfig> config = ConfigsData::App();
    // A named object, because app may refer to it until the function ends.
    const AppConfig defaults;
    const AppConfig& app = config ? *config : defaults;
    engine::Application::targetFrameRate = app.TargetFrameRate;
    engine::Screen::sleepTimeout = app.ScreenSleepTimeout;
    engine::Debug::SetFilterLogType(engine::LogType::Error);
    return engine::CompletedTask();
}

}  // namespace game
