/*
 * Hands the file name to the save service and passes its task on as the step's own.
 */
#include "game/sequences/SaveGameAsyncElement.h"

#include "game/core/Service.h"
#include "game/core/save/SaveService.h"

namespace game {

engine::Task<> SaveGameAsyncElement::Execute() {
    return Service::Save().SaveGameAsync(_saveFileName);
}

}  // namespace game
