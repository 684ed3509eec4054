#pragma once

namespace game {

// The game flow's settings asset types: the level funnel and level groups.
void RegisterFlowAssetTypes();

}  // namespace game
