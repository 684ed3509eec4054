#pragma once
#include "game/flow/ISequenceElement.h"

namespace game {

// Destroys the level group in play (at the end of the frame), and with it everything of the
// level. The level service keeps its handle, which then reads as empty.
class DespawnLevelGroupPrefabElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;
};

}  // namespace game
