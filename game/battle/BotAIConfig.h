#pragma once
#include "engine/resources/AssetReader.h"

namespace game::idle {

// How hard a bot plays.
class BotAIConfig : public engine::ScriptableObject {
public:
    int Difficulty = 0;

    void Read(const engine::AssetReader& r) { r.Field("Difficulty", Difficulty); }
};

}  // namespace game::idle
