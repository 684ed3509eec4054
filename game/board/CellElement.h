#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/FlashFX.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/CellObjectElement.h"

namespace game {

class Cell;

// The base of everything that stands on a cell: pulse nodes, buildings and deposits. The kinds
// override the virtual operations below, which keep this order.
class CellElement : public engine::Component {
public:
    engine::Ref<engine::Transform> BounceHolder;  // moves with the cell's bounce
    engine::Ref<FlashFX> flashFX;                 // the element's damage flash
    engine::Ref<Cell> CurrentCell;  // kept while the element is lifted, so it can go back
    bool CanDrag = false;
    bool CanUpgrade = false;
    engine::Event<> OnUpgradeEvent;
    std::shared_ptr<CellElementSO> ElementData;

    CellElement() = default;

    virtual bool CanPulse() const { return _canPulse; }
    virtual void SetCanPulse(bool value) { _canPulse = value; }
    virtual void Initialize(const CellObjectElement& elementData);
    virtual void AssignCell(Cell& cell);
    // Puts an element that was lifted back on the cell it came from.
    virtual void ReturnToOriginalCell();
    virtual void UnlockElement(bool unlock);
    virtual void UpgradeElement() {}
    virtual void OnUpdate(float deltaTime) = 0;
    // A pulse of `amount` energy reached the element's cell.
    virtual void PulseListner(int amount) = 0;

    void Flash();
    bool IsActive() const { return _isActive; }

protected:
    glm::vec3 _originalPos{0.0f};
    bool _isActive = false;

private:
    bool _canPulse = true;
};

}  // namespace game
