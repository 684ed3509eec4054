/*
 * Registers six asset types of the game flow, each under a string equal to its class name. That
 * string identifies the type in the registry, so it has to stay in step with whatever refers to
 * the type by name.
 */
#include "game/flow/FlowContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelGroupData.h"
#include "game/flow/PlayersInfoConfig.h"
#include "game/flow/RimsPoolsSO.h"

namespace game {

void RegisterFlowAssetTypes() {
    engine::AssetTypes::Register<LevelFunnelConfig>("LevelFunnelConfig");
    engine::AssetTypes::Register<LevelFunnelData>("LevelFunnelData");
    engine::AssetTypes::Register<LevelGroupData>("LevelGroupData");
    engine::AssetTypes::Register<BoardLayoutSO>("BoardLayoutSO");
    engine::AssetTypes::Register<RimsPoolsSO>("RimsPoolsSO");
    engine::AssetTypes::Register<PlayersInfoConfig>("PlayersInfoConfig");
}

}  // namespace game
