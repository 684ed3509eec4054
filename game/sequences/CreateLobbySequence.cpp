/*
 * Lays out the way into the lobby in the constructor: the main camera and the two windows are
 * joined, then a wait and the state change are appended. Nothing is opened until the sequence
 * runs.
 */
#include "game/sequences/CreateLobbySequence.h"

#include <memory>

#include "game/core/Service.h"
#include "game/flow/GameState.h"
#include "game/input/CameraService.h"
#include "game/screens/HomeWindow.h"
#include "game/sequences/ActionElement.h"
#include "game/sequences/CreateWindowElement.h"
#include "game/sequences/FramesDelayElement.h"
#include "game/sequences/SetGameState.h"
#include "game/ui/ResourcesWindow.h"

namespace game {

CreateLobbySequence::CreateLobbySequence() {
    JoinElement(std::make_shared<ActionElement<>>(
        [] { Service::Camera().EnableCamera(CameraPlacement::Main); }));
    JoinElement(std::make_shared<CreateWindowElement<HomeWindow>>());
    // Goes to the Overlay layer, while the home window takes the element's Default one.
    JoinElement(std::make_shared<CreateWindowElement<ResourcesWindow>>(WindowGroup::Overlay));
    // Puts three frames between opening the windows and announcing the Lobby state, so listeners
    // to that state run after the windows were requested.
    AppendElement(std::make_shared<FramesDelayElement>(3));
    AppendElement(std::make_shared<SetGameState>(GameState::Lobby));
}

}  // namespace game
