/*
 * Queues the boot steps: the loading window, the clock fetch, the app data and the save are
 * joined, then the scene, the cameras and the showing of the game follow in order.
 */
#include "game/sequences/PreloadSequence.h"

#include <memory>

#include "game/core/ConfigPath.h"
#include "game/screens/SceneLoadingWindow.h"
#include "game/sequences/CloseWindowElement.h"
#include "game/sequences/CreateCameraElement.h"
#include "game/sequences/CreateWindowElement.h"
#include "game/sequences/FetchServerTimeElement.h"
#include "game/sequences/LoadGameElement.h"
#include "game/sequences/LoadSceneElement.h"
#include "game/sequences/SetAppDataElement.h"
#include "game/sequences/ShowGameElement.h"

namespace game {

PreloadSequence::PreloadSequence() {
    JoinElement(std::make_shared<CreateWindowElement<SceneLoadingWindow>>());
    JoinElement(std::make_shared<FetchServerTimeElement>());
    JoinElement(std::make_shared<SetAppDataElement>());
    // Queued ahead of the scene load, so the saved values are restored before the Game scene is
    // asked for.
    JoinElement(std::make_shared<LoadGameElement>(SaveNames::DefaultSave));
    AppendElement(std::make_shared<LoadSceneElement>(Scenes::Game, engine::LoadSceneMode::Single));
    // Throws if a handler template is missing, which keeps this step from completing.
    AppendElement(std::make_shared<CreateCameraElement>());
    AppendElement(std::make_shared<ShowGameElement>());
    // Comes last, so the sequence keeps the loading window up until the game has been shown.
    AppendElement(std::make_shared<CloseWindowElement<SceneLoadingWindow>>());
}

}  // namespace game
