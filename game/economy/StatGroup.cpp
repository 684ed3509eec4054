/*
 * Binds class names to the concrete stat groups, one line per kind. A new kind needs both its
 * class in StatGroup.h and a line here before a settings asset can name it.
 */
#include "game/economy/StatGroup.h"

#include "engine/resources/AssetTypes.h"

namespace game {

void RegisterStatGroupTypes() {
    engine::AssetTypes::Register<DamageValueStatGroup>("DamageValueStatGroup");
    engine::AssetTypes::Register<ArmorStatGroup>("ArmorStatGroup");
    engine::AssetTypes::Register<MaxHpValueStatGroup>("MaxHpValueStatGroup");
    engine::AssetTypes::Register<DodgeValueStatGroup>("DodgeValueStatGroup");
    engine::AssetTypes::Register<AttackSpeedStatGroup>("AttackSpeedStatGroup");
    engine::AssetTypes::Register<RangeValueStatGroup>("RangeValueStatGroup");
    engine::AssetTypes::Register<MoveSpeedStatGroup>("MoveSpeedStatGroup");
}

}  // namespace game
