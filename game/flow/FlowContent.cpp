#include "game/flow/FlowContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelGroupData.h"

namespace game {

void RegisterFlowAssetTypes() {
    engine::AssetTypes::Register<LevelFunnelConfig>("LevelFunnelConfig");
    engine::AssetTypes::Register<LevelFunnelData>("LevelFunnelData");
    engine::AssetTypes::Register<LevelGroupData>("LevelGroupData");
}

}  // namespace game
