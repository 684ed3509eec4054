#pragma once
// The settings of each kind of board element, written inline in the element's definition by
// "$type": a building, a resource deposit or a pulse node.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/resources/AssetReader.h"
#include "engine/tween/Ease.h"
#include "game/economy/CurrencyType.h"

namespace game {

class ActorData;

// One level of a building or pulse node.
struct BuildingUpgrade {
    std::string BuildingSprite;  // sprite shown at that level
    int UpgradeCost = 0;         // price of reaching or merging into that level
    float InputAmountMultiplier = 1.0f;

    void Read(const engine::AssetReader& r);
};

class ElementInfo : public engine::ScriptableObject {
public:
    void Read(const engine::AssetReader& r) { (void)r; }
};

class BuildingElementInfo : public ElementInfo {
public:
    int PulseAmount = 0;
    std::shared_ptr<ActorData> TroopData;  // none for a building that fires projectiles
    std::string ProjectilePrefab;
    float Range = 0.0f;
    int MaxTroopCount = 0;
    CurrencyType UpgradeCurrencyType = CurrencyType::Gold;
    std::vector<game::BuildingUpgrade> BuildingUpgrade;

    void Read(const engine::AssetReader& r);
};

class ResourceElementInfo : public ElementInfo {
public:
    int PulseAmount = 0;
    game::CurrencyType CurrencyType = game::CurrencyType::Gold;
    int EarnAmount = 1;

    void Read(const engine::AssetReader& r);
};

class PulseElementInfo : public ElementInfo {
public:
    bool IsSource = false;
    float PulseInterval = 0.0f;
    CurrencyType UpgradeCurrencyType = CurrencyType::Gold;
    std::vector<BuildingUpgrade> PulseUpgrade;
    float PunchScaleDuration = 0.5f;
    glm::vec3 PunchScale{1.1f, 1.1f, 1.1f};
    engine::Ease ScaleEase = engine::Ease::OutQuad;
    engine::Color FlashColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Read(const engine::AssetReader& r);
};

void RegisterElementInfoTypes();

}  // namespace game
