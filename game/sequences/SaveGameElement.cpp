/*
 * Saves within the call, so the task it returns is already complete.
 */
#include "game/sequences/SaveGameElement.h"

#include "game/core/Service.h"
#include "game/core/save/SaveService.h"

namespace game {

engine::Task<> SaveGameElement::Execute() {
    Service::Save().SaveGame(_saveFileName);
    return engine::CompletedTask();
}

}  // namespace game
