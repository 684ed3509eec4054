/*
 * Reads the fields that quest targets share; AmountTarget::Read calls it before reading its own
 * Amount.
 */
#include "game/meta/QuestTarget.h"

namespace game {

void QuestTarget::Read(const engine::AssetReader& r) {
    r.Field("variantIndex", variantIndex);
    r.Field("Description", Description);
    r.Field("CurrencyType", CurrencyType);
    r.Field("RewardAmount", RewardAmount);
    r.Field("Difficulty", Difficulty);
}

}  // namespace game
