#pragma once
// The coins a won level pays: the sum of its played waves' rewards, growing with the level number.
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/economy/CurrencyType.h"

namespace game {

class RewardConfig : public engine::ScriptableObject {
public:
    CurrencyType currencyType = CurrencyType::Coin;
    std::vector<int> waveReward;
    float levelMultiplier = 0.0f;

    // floor((1 + levelMultiplier * (level - 1)) * sum of the first `wave` entries), in float.
    int GetReward(int wave, int level) const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
