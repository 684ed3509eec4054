#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace game {

class ActorData;

// The troops' shared settings ("Configs/TroopsConfig"): the death and hit effects of every troop.
class TroopsConfigSO : public engine::ScriptableObject {
public:
    std::vector<std::shared_ptr<ActorData>> TroopsData;  // read by nothing
    std::string DeathVFX;
    std::string TroopHitVfxPrefab;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
