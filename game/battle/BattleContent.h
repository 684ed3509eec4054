#pragma once

namespace game {

// The battle's settings types (the troops' settings).
void RegisterBattleAssetTypes();
// Troops of both sides, projectiles, the enemy castle and the battle effects.
void RegisterBattleTemplates();

}  // namespace game
