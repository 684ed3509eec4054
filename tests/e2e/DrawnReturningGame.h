#pragma once
// The game of a returning player (the lessons done, so none covers the screens), drawn offscreen
// in a window of a given size with the 9:16 picture fitted in it: what the window-size and
// screen-layout walks boot before they look at anything.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"
#include "game/platform/ServerTimeConfig.h"
#include "tests/support/TestApp.h"
#include "tests/support/TutorialPlayer.h"
#include "tests/support/UiTestHelpers.h"

namespace hexpulse::test {

// Installs the offscreen renderer and starts the boot; answers the renderer.
inline engine::render::RenderSystem& StartDrawnReturningGame(TestApp& app, glm::ivec2 window,
                                                             const std::string& title) {
    auto& renderer = engine::render::RenderSystem::Install(
        app.app(), {.backend = engine::render::Backend::Offscreen,
                    .width = window.x,
                    .height = window.y,
                    .title = title,
                    .aspectWidth = 9,
                    .aspectHeight = 16});
    game::ConfigsData::ResetForTests();
    game::RegisterGameContent();
    // The clock asks no server: these tests stay on this machine.
    engine::Resources::Inject(game::ConfigPath::ServerTime,
                              std::make_shared<game::ServerTimeConfig>());
    SaveCompletedTutorials();
    engine::SceneLoader::LoadScene(game::Scenes::Preload);
    return renderer;
}

// The first level stands in its preparation with its HUD, the loading window gone.
inline bool InFirstPreparation() {
    using namespace game;
    if (!Service::TryGet<GameFlowService>() || UiDriver::Find("SceneLoadingWindow")) return false;
    LevelGroup* group = Service::Level().CurrentLevelGroup.get();
    return Service::GameFlow().State == GameState::Prepare && group && group->EnemyManager &&
           UiDriver::Find("NextStageButton");
}

}  // namespace hexpulse::test
