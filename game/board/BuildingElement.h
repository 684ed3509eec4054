#pragma once
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/board/CellElement.h"
#include "game/economy/ElementInfo.h"

namespace game {

// A building: gathers pulse energy until it spawns a troop or fires.
class BuildingElement : public CellElement {
public:
    engine::Ref<engine::SpriteRenderer> visual;
    engine::Ref<engine::Text> levelText;

    int Level = 0;  // the row of BuildingUpgrade in use
    bool IsMaxLevel() const;

    void Initialize(const CellObjectElement& elementData) override;
    void OnUpdate(float deltaTime) override { (void)deltaTime; }
    void PulseListner(int amount) override { (void)amount; }

protected:
    const BuildingElementInfo* _buildingInfo = nullptr;
};

}  // namespace game
