/*
 * Loads the authored difficulty curve by its field name and answers a config request for any level
 * with null.
 */
#include "game/battle/BotDifficultyConfig.h"

#include "game/core/tools/AnimationCurveField.h"

namespace game::idle {

std::shared_ptr<BotAIConfig> BotDifficultyConfig::GetBotAIConfig(int) const { return nullptr; }

void BotDifficultyConfig::Read(const engine::AssetReader& r) {
    ReadAnimationCurve(r, "DifficultyCurve", DifficultyCurve);
}

}  // namespace game::idle
