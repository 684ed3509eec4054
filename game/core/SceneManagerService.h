#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/task/Task.h"
#include "game/core/IService.h"

namespace game {

// Loads scenes for the game's sequences. Holds no state.
class SceneManagerService : public IService {
public:
    void OnUpdate() override {}
    void DeInit() override {}

    // Completes when the engine reports the scene loaded.
    engine::Task<> LoadAsync(std::string sceneName, engine::LoadSceneMode loadSceneMode);
};

}  // namespace game
