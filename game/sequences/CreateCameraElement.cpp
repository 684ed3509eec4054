/*
 * Reads the handler template names from the camera settings and hands them to a coroutine that
 * creates the objects, then finishes a frame later.
 */
#include "game/sequences/CreateCameraElement.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/task/Scheduler.h"
#include "game/core/ConfigsData.h"
#include "game/input/CameraConfig.h"

namespace game {
namespace {

// Takes the list by value: Execute passes a temporary, and the coroutine's frame has to own its
// names once Execute has returned.
engine::Task<> CreateAndYield(std::vector<std::string> prefabs) {
    for (const std::string& prefab : prefabs) {
        engine::Ref<engine::GameObject> handler = engine::Instantiate(prefab);
        // The first missing template ends the run; handlers made before it stay.
        if (!handler)
            throw std::runtime_error("CreateCameraElement: no camera handler template " + prefab);
        handler->SetName(prefab);
        handler->SetActive(false);
    }
    co_await engine::NextFrame();
}

}  // namespace

engine::Task<> CreateCameraElement::Execute() {
    std::shared_ptr<CameraConfig> config = ConfigsData::Camera();
    // Without camera settings the list is empty: no handler is made, but the one-frame wait still
    // happens.
    return CreateAndYield(config ? config->CameraHandlerPrefabs : std::vector<std::string>{});
}

}  // namespace game
