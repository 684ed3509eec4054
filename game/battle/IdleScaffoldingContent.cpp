/*
 * Ties three settings types to the type names their assets are read by, so it has to run before
 * such an asset is loaded.
 */
#include "game/battle/IdleScaffoldingContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/battle/BotAIConfig.h"
#include "game/battle/BotDifficultyConfig.h"
#include "game/battle/ReplayConfig.h"

namespace game {

void RegisterIdleScaffoldingAssetTypes() {
    engine::AssetTypes::Register<idle::BotAIConfig>("BotAIConfig");
    engine::AssetTypes::Register<idle::BotDifficultyConfig>("BotDifficultyConfig");
    engine::AssetTypes::Register<idle::ReplayConfig>("ReplayConfig");
}

}  // namespace game
