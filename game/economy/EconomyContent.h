#pragma once

namespace game {

// The economy's settings asset types: wallet, stats, stat groups, upgrade definitions.
void RegisterEconomyAssetTypes();

}  // namespace game
