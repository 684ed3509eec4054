#include "game/board/PulseElement.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

void PulseElement::Initialize(const CellObjectElement& elementData) {
    CellElement::Initialize(elementData);
    Level = elementData.level > 1 ? elementData.level : 1;
    _elementInfo = ElementData ? ElementData->Info<PulseElementInfo>() : nullptr;
    if (_elementInfo) {
        IsSource = _elementInfo->IsSource;
        PulseInterval = _elementInfo->PulseInterval;
        const auto& rows = _elementInfo->PulseUpgrade;
        if (Level - 1 < static_cast<int>(rows.size()))
            EnergyAmount = static_cast<int>(std::floor(rows[static_cast<size_t>(Level - 1)].InputAmountMultiplier));
        if (auto* text = levelText.get()) text->SetText(std::to_string(EnergyAmount));
        if (auto* holder = uiHolder.get()) holder->SetActive(Level > 1);
        if (!IsSource && Level - 1 < static_cast<int>(rows.size()))
            if (auto* v = visual.get())
                if (!rows[static_cast<size_t>(Level - 1)].BuildingSprite.empty())
                    v->SetSprite(rows[static_cast<size_t>(Level - 1)].BuildingSprite);
    }
    CanDrag = !IsSource;
}

}  // namespace game
