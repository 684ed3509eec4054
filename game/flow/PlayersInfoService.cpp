/*
 * Provides the one shared, empty property table that the save system gets from this service.
 */
#include "game/flow/PlayersInfoService.h"

#include "game/economy/HeroData.h"

namespace game {

const SavePropertyTable& PlayersInfoService::SaveProperties() const {
    static const SavePropertyTable table{};
    return table;
}

}  // namespace game
