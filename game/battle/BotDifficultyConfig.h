#pragma once
#include <memory>

#include "engine/resources/AssetReader.h"
#include "engine/tween/AnimationCurve.h"
#include "game/battle/BotAIConfig.h"

namespace game::idle {

// The bots' difficulty over the levels, as an authored curve. No level has a bot setting yet.
class BotDifficultyConfig : public engine::ScriptableObject {
public:
    engine::AnimationCurve DifficultyCurve;

    // None for every level.
    std::shared_ptr<BotAIConfig> GetBotAIConfig(int level) const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game::idle
