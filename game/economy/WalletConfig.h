#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"
#include "game/economy/CurrencyType.h"

namespace game {

struct CurrencyData {
    CurrencyType currencyType = CurrencyType::Gold;
    int InitialValue = 0;
    std::string Icon;          // sprite name
    std::string TextSpriteId;  // inline sprite that stands for the kind inside texts
    std::string FlyingPrefab;  // template of the icon that flies to the counter

    void Read(const engine::AssetReader& r);
};

// Amounts in [Range.x, Range.y) launch amount / Divisor flying icons.
struct FlyingAmountData {
    glm::ivec2 Range{0, 0};
    float Divisor = 1.0f;

    void Read(const engine::AssetReader& r);
};

class WalletConfig : public engine::ScriptableObject {
public:
    std::vector<CurrencyData> currencyData;
    std::vector<FlyingAmountData> RatioData;

    // The first row of the kind, or null.
    const CurrencyData* GetCurrencyData(CurrencyType currencyType) const;
    int GetFlyingCurrencyAmount(int amount) const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
