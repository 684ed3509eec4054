/*
 * Passes the stored file name to the save service and completes once that call returns.
 */
#include "game/sequences/LoadGameElement.h"

#include "game/core/Service.h"
#include "game/core/save/SaveService.h"

namespace game {

engine::Task<> LoadGameElement::Execute() {
    Service::Save().LoadGame(_saveFileName);
    return engine::CompletedTask();
}

}  // namespace game
