#pragma once

namespace game {

// The settings types of the bot brain and the replays, so their assets can be read; start-up loads
// none of them.
void RegisterIdleScaffoldingAssetTypes();

}  // namespace game
