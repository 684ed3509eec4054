/*
 * Closes the search window first, then starts the lobby sequence, which opens its own windows and
 * sets the Lobby state, so neither is repeated here.
 */
#include "game/sequences/ExitOpponentSearchSequence.h"

#include <memory>

#include "game/screens/OpponentSearchWindow.h"
#include "game/sequences/CloseWindowElement.h"
#include "game/sequences/CreateLobbySequence.h"
#include "game/sequences/StartSequenceElement.h"

namespace game {

ExitOpponentSearchSequence::ExitOpponentSearchSequence() {
    AppendElement(std::make_shared<CloseWindowElement<OpponentSearchWindow>>());
    AppendElement(std::make_shared<StartSequenceElement<CreateLobbySequence>>());
}

}  // namespace game
