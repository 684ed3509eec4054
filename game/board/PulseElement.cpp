#include "game/board/PulseElement.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/board/Board.h"
#include "game/board/Cell.h"
#include "game/core/Service.h"
#include "game/economy/WalletService.h"

namespace game {

void PulseElement::Initialize(const CellObjectElement& elementData) {
    CellElement::Initialize(elementData);
    Level = elementData.level > 1 ? elementData.level : 1;
    _elementInfo = ElementData ? ElementData->Info<PulseElementInfo>() : nullptr;
    if (_elementInfo) {
        IsSource = _elementInfo->IsSource;
        _isConnectedToSource = IsSource;
        PulseInterval = _elementInfo->PulseInterval;
        SetEnergyFromLevel();
    }
    CanDrag = !IsSource;
}

void PulseElement::SetEnergyFromLevel() {
    if (!_elementInfo) return;
    const auto& rows = _elementInfo->PulseUpgrade;
    if (Level - 1 < static_cast<int>(rows.size()))
        EnergyAmount = static_cast<int>(std::floor(rows[static_cast<size_t>(Level - 1)].InputAmountMultiplier));
    UpgradeCost = Level < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(Level)].UpgradeCost : 0;
    if (auto* text = levelText.get()) text->SetText(std::to_string(EnergyAmount));
    if (auto* holder = uiHolder.get()) holder->SetActive(Level > 1);
    if (!IsSource && Level - 1 < static_cast<int>(rows.size()))
        if (auto* v = visual.get())
            if (!rows[static_cast<size_t>(Level - 1)].BuildingSprite.empty())
                v->SetSprite(rows[static_cast<size_t>(Level - 1)].BuildingSprite);
}

void PulseElement::SetConnectedToSource(bool isConnected, float pulseInterval) {
    _isConnectedToSource = isConnected;
    if (auto* v = connectedVisual.get()) v->SetActive(isConnected);
    if (auto* v = noConnectedVisual.get()) v->SetActive(!isConnected);
    PulseInterval = pulseInterval;
}

bool PulseElement::CanUpgradeNode() const {
    if (!_elementInfo || Level >= static_cast<int>(_elementInfo->PulseUpgrade.size())) return false;
    auto* wallet = Service::TryGet<WalletService>();
    return wallet && wallet->CanSpend(_elementInfo->UpgradeCurrencyType, UpgradeCost);
}

bool PulseElement::UpgradePulseNode(PulseElement& other) {
    if (&other == this || !_elementInfo || Level >= static_cast<int>(_elementInfo->PulseUpgrade.size()) ||
        Level != other.Level)
        return false;
    auto* wallet = Service::TryGet<WalletService>();
    if (!wallet || !wallet->TrySpend(_elementInfo->UpgradeCurrencyType, UpgradeCost)) return false;
    if (Cell* cell = other.CurrentCell.get(); cell && cell->CellElement.get() == &other) cell->RemoveElement();
    other.gameObject().SetActive(false);
    Flash();
    ++Level;
    SetEnergyFromLevel();
    if (auto* holder = uiHolder.get()) holder->SetActive(true);
    return true;
}

void PulseElement::ShowUpgradeInfo(bool show) {
    if (auto* info = costInfo.get()) info->SetActive(show);
}

void PulseElement::FlashNeighbours() {
    Cell* cell = CurrentCell.get();
    Board* board = cell ? cell->OwnerBoard.get() : nullptr;
    if (!board) return;
    for (Cell* n : board->CellsInSpiralRing(cell, 1)) {
        CellElement* e = n->CellElement.get();
        if (!n->IsLocked && e && !dynamic_cast<PulseElement*>(e)) e->Flash();
    }
}

}  // namespace game
