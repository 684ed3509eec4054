/*
 * Hands back the scene manager's load task, so the element ends when the load does.
 */
#include "game/sequences/LoadSceneElement.h"

#include "game/core/SceneManagerService.h"
#include "game/core/Service.h"

namespace game {

engine::Task<> LoadSceneElement::Execute() {
    return Service::SceneManager().LoadAsync(_sceneName, _loadSceneMode);
}

}  // namespace game
