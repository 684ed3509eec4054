/*
 * Passes scene loading on to the engine.
 */
#include "game/core/SceneManagerService.h"

#include "engine/resources/SceneLoader.h"

namespace game {

engine::Task<> SceneManagerService::LoadAsync(std::string sceneName,
                                              engine::LoadSceneMode loadSceneMode) {
    // Not a coroutine itself: the engine's task goes straight to the caller to await.
    return engine::SceneLoader::LoadSceneAsync(std::move(sceneName), loadSceneMode);
}

}  // namespace game
