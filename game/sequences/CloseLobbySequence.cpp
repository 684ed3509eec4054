/*
 * Queues the closing of the home window, then of the resources window; either one is passed over
 * if it is not open.
 */
#include "game/sequences/CloseLobbySequence.h"

#include <memory>

#include "game/screens/HomeWindow.h"
#include "game/sequences/CloseWindowElement.h"
#include "game/ui/ResourcesWindow.h"

namespace game {

CloseLobbySequence::CloseLobbySequence() {
    AppendElement(std::make_shared<CloseWindowElement<HomeWindow>>());
    AppendElement(std::make_shared<CloseWindowElement<ResourcesWindow>>());
}

}  // namespace game
