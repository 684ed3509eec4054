/*
 * Runs the lobby's closing sequence as a nested step and creates the search window only after that
 * has finished, so the two don't overlap.
 */
#include "game/sequences/StartOpponentSearchSequence.h"

#include <memory>

#include "game/screens/OpponentSearchWindow.h"
#include "game/sequences/CloseLobbySequence.h"
#include "game/sequences/CreateWindowElement.h"
#include "game/sequences/StartSequenceElement.h"

namespace game {

StartOpponentSearchSequence::StartOpponentSearchSequence() {
    AppendElement(std::make_shared<StartSequenceElement<CloseLobbySequence>>());
    AppendElement(std::make_shared<CreateWindowElement<OpponentSearchWindow>>());
}

}  // namespace game
