#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/flow/LevelGroupData.h"

namespace game {

// The root component of a level-group template: the levels it plays. Its waves, board and enemy
// manager come with the level flow.
class LevelGroup : public engine::Component {
public:
    std::shared_ptr<LevelGroupData> Data;

    // The wave in play is won: completes it, or wins the level after its last wave. The level
    // flow's group overrides it.
    virtual void Win() {}
};

}  // namespace game
