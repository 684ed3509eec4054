#pragma once
// Player settings ("Configs/PlayerConfig"): the player's base maximum health.
#include "engine/resources/AssetReader.h"

namespace game {

class PlayerConfig : public engine::ScriptableObject {
public:
    int BaseHp = 100;

    void Read(const engine::AssetReader& r) { r.Field("BaseHp", BaseHp); }
};

}  // namespace game
