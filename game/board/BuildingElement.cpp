#include "game/board/BuildingElement.h"

#include <fmt/format.h>

namespace game {

bool BuildingElement::IsMaxLevel() const {
    const int rows = _buildingInfo ? static_cast<int>(_buildingInfo->BuildingUpgrade.size()) : 0;
    return Level >= rows - 1;
}

void BuildingElement::Initialize(const CellObjectElement& elementData) {
    CellElement::Initialize(elementData);
    Level = elementData.level;
    _buildingInfo = ElementData ? ElementData->Info<BuildingElementInfo>() : nullptr;
    if (!_buildingInfo) return;
    CanUpgrade = !IsMaxLevel();
    if (auto* text = levelText.get()) text->SetText(fmt::format("L{0}", Level + 1));
    const auto& rows = _buildingInfo->BuildingUpgrade;
    if (Level >= 0 && Level < static_cast<int>(rows.size()) && !rows[static_cast<size_t>(Level)].BuildingSprite.empty())
        if (auto* v = visual.get()) v->SetSprite(rows[static_cast<size_t>(Level)].BuildingSprite);
}

}  // namespace game
