/*
 * Describes the one saved property, the high score, by its getter and setter, in a table built
 * once and shared by all instances.
 */
#include "game/economy/PlayerService.h"

namespace game {

const SavePropertyTable& PlayerService::SaveProperties() const {
    using namespace save_markers;
    static const SavePropertyTable table{
        SaveProperty::Accessor<PlayerService>("Highscore", &PlayerService::Highscore,
                                              &PlayerService::SetHighscore, S),
    };
    return table;
}

}  // namespace game
