#pragma once

namespace game {

// The board's settings asset types.
void RegisterBoardAssetTypes();

}  // namespace game
