/*
 * Makes the board's two settings types known to the engine's asset registry, each under its own
 * class name.
 */
#include "game/board/BoardContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/economy/CellElementSO.h"
#include "game/flow/BoardConfig.h"

namespace game {

void RegisterBoardAssetTypes() {
    engine::AssetTypes::Register<BoardConfig>("BoardConfig");
    engine::AssetTypes::Register<CellElementSO>("CellElementSO");
}

}  // namespace game
