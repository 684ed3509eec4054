/*
 * Gives board elements their shared behaviour: remembering their cell, returning to it and
 * following its lock.
 */
#include "game/board/CellElement.h"

#include "engine/core/GameObject.h"
#include "game/board/Cell.h"

namespace game {

void CellElement::Initialize(const CellObjectElement& elementData) {
    ElementData = elementData.cellElement;
    _isActive = true;
}

void CellElement::AssignCell(Cell& cell) {
    CurrentCell = engine::Ref<Cell>(cell);
    _originalPos = transform().localPosition();
}

// Goes through the cell's AssignElement, so parent, position and cell state are all restored
// together.
void CellElement::ReturnToOriginalCell() {
    if (Cell* cell = CurrentCell.get()) cell->AssignElement(*this);
}

void CellElement::UnlockElement(bool unlock) { gameObject().SetActive(unlock); }

void CellElement::Flash() {
    if (FlashFX* fx = flashFX.get()) fx->Flash();
}

}  // namespace game
